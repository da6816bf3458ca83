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

// "NAME.jpg" at scale 1, "NAME@2x.jpg" at scale 2.
QString ScaledFile(const QString& name, int scale) {
    return scale == 1 ? name + ".jpg" : QString("%1@%2x.jpg").arg(name).arg(scale);
}

// The catalogue and the help pages' pictures at `scale`; `decoded` gets the catalogue as the
// program will decode it (device pixel ratio `scale`).
bool WritePictures(const QDir& root, int scale, std::vector<assetgen::Picture>& decoded) {
    using namespace assetgen;
    for (const Picture& pic : MakePictures(scale)) {
        const QByteArray jpeg = EncodeJpeg(pic.image);
        if (jpeg.isEmpty() ||
            !WriteFile(root.filePath("images/" + ScaledFile(pic.name, scale)), jpeg)) {
            return false;
        }
        QImage image = QImage::fromData(jpeg, "JPG");
        image.setDevicePixelRatio(scale);
        decoded.push_back({pic.name, image});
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
    const QImage rows = Crop(ComposeGame(decoded, example), rowsArea);
    example.numbered = true;
    const QImage numberedRows = Crop(ComposeGame(decoded, example), rowsArea);
    return WriteFile(root.filePath("Pomoc/" + ScaledFile("okno", scale)), EncodeJpeg(game)) &&
           WriteFile(root.filePath("Pomoc/" + ScaledFile("przyklad", scale)), EncodeJpeg(rows)) &&
           WriteFile(root.filePath("Pomoc/" + ScaledFile("liczby", scale)),
                     EncodeJpeg(numberedRows));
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
    // Every picture at 1x (NAME.jpg) and at 2x (NAME@2x.jpg, drawn anew, not enlarged) for
    // screens with twice the pixels a unit; Qt finds the @2x files by that name.
    std::vector<Picture> decoded;
    for (const int scale : {1, 2}) {
        std::vector<Picture> scaled;
        if (!WritePictures(root, scale, scaled)) {
            return 1;
        }
        if (scale == 1) {
            decoded = std::move(scaled);
        }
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
