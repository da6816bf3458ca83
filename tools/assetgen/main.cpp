// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
// glow_assetgen: paints every embedded picture, synthesises the two sounds and the pictures of
// the help pages, byte for byte the same on every run.
//
//   glow_assetgen <resources folder> [--contact-sheet <prefix>]

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#include "tools/assetgen/Art.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/Encoders.h"
#include "tools/assetgen/Pictures.h"
#include "tools/assetgen/Sounds.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: glow_assetgen <resources folder> [--contact-sheet <prefix>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Painting needs fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--contact-sheet")) {
        return Usage();
    }
    if (!assetgen::LoadFonts()) {
        std::fprintf(stderr, "the DejaVu fonts are missing (package fonts-dejavu-core)\n");
        return 1;
    }
    const QDir root(args[1]);
    for (const char* sub : {"images", "sounds", "Pomoc"}) {
        if (!root.mkpath(sub)) {
            std::fprintf(stderr, "cannot create %s\n", sub);
            return 1;
        }
    }

    using namespace assetgen;
    const std::vector<Picture> pictures = MakePictures();
    std::vector<Picture> decoded;
    for (const Picture& pic : pictures) {
        const QByteArray jpeg = EncodeJpeg(pic.image);
        if (jpeg.isEmpty() || !WriteFile(root.filePath("images/" + pic.name + ".jpg"), jpeg)) {
            return 1;
        }
        decoded.push_back({pic.name, QImage::fromData(jpeg, "JPG")});
    }

    // Pictures of the help pages: a game in progress and a close look at scored rows, plain and
    // with the colour numbers on the pegs.
    const QImage game = ComposeGame(decoded, RandomGameView(6, 6, 5, false, 21));
    GameView example;
    example.fieldCount = 5;
    example.colourCount = 6;
    example.hidden = {2, 4, 1, 6, 3};
    example.checked = {{1, 2, 3, 4, 5}, {2, 1, 4, 3, 6}, {2, 4, 6, 1, 3}};
    example.current = {2, 4, 1, 0, 0};
    example.cursor = 4;
    const QRect rowsArea(51 + 70, 80, 530, 156);
    const QImage rows = ComposeGame(decoded, example).copy(rowsArea);
    example.numbered = true;
    const QImage numberedRows = ComposeGame(decoded, example).copy(rowsArea);
    if (!WriteFile(root.filePath("Pomoc/okno.jpg"), EncodeJpeg(game)) ||
        !WriteFile(root.filePath("Pomoc/przyklad.jpg"), EncodeJpeg(rows)) ||
        !WriteFile(root.filePath("Pomoc/liczby.jpg"), EncodeJpeg(numberedRows))) {
        return 1;
    }

    if (!WriteFile(root.filePath("sounds/LOSOWANIE.wav"),
                   EncodeWave(MakeShuffleChime(), SoundRate)) ||
        !WriteFile(root.filePath("sounds/PRZEGRAL.wav"),
                   EncodeWave(MakeSoftLowTone(), SoundRate))) {
        return 1;
    }

    if (args.size() == 4 && !WriteContactSheets(decoded, args[3])) {
        std::fprintf(stderr, "cannot write the contact sheets\n");
        return 1;
    }
    return 0;
}
