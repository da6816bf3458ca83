// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UGratulacje.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "core/BoardWords.h"

namespace {

// Under the picture's congratulation lines, right of the face.
constexpr QRect ImOdgadnieteRect{186, 172, 206, 50};
constexpr int PegCell = 28;   // a cell of the peg strip
constexpr int PegShown = 22;  // eight pegs fit the width side by side
constexpr int PegPitch = 24;
constexpr double BallRadius = 12.5;  // the ball inside its cell, centred at (14, 14)
const QColor TextColour{236, 240, 248};

}  // namespace

QString WonInRowText(int row) {
    return QStringLiteral("Odgadnięte w %1. próbie").arg(row);
}

namespace gratulacje {

TFGratulacje* FGratulacje = nullptr;

void ShowWinScreen(const QWidget* mainWindow, const WonGame& game) {
    if (FGratulacje != nullptr) {
        FGratulacje->setWonGame(game);
        FGratulacje->showOver(mainWindow);
    }
}

}  // namespace gratulacje

TFGratulacje::TFGratulacje(QWidget* parent) : SkinScreen("FGratulacje", "gratulacje", parent) {
    ImOdgadniete = new SkinControl(this, "ImOdgadniete", ImOdgadnieteRect);
}

void TFGratulacje::setWonGame(const WonGame& game) {
    if (game.row < 1 || game.hiddenRow.empty()) {
        ImOdgadniete->setPicture(QImage());
        ImOdgadniete->setAccessibleDescription({});
        return;
    }
    // The same in words, for a screen reader: "Odgadnięte w 4. próbie: 3 zielony, 1 czerwony".
    QStringList pegs;
    for (const int colour : game.hiddenRow) {
        pegs << QString::fromStdString(PegWords(colour));
    }
    ImOdgadniete->setAccessibleDescription(WonInRowText(game.row) + QStringLiteral(": ") +
                                           pegs.join(QStringLiteral(", ")));
    QImage shown(ImOdgadnieteRect.size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pegs as the board shows them, without the white of their cells: only the balls.
    for (std::size_t i = 0; i < game.hiddenRow.size(); ++i) {
        const int colour = game.hiddenRow[i];
        if (colour < 1 || colour > 8) {
            continue;
        }
        const QRectF target(static_cast<double>(i) * PegPitch, 2, PegShown, PegShown);
        const double scale = static_cast<double>(PegShown) / PegCell;
        QPainterPath ball;
        ball.addEllipse(target.center(), BallRadius * scale, BallRadius * scale);
        painter.save();
        painter.setClipPath(ball);
        painter.drawImage(target, game.pegStrip,
                          QRectF((colour - 1) * PegCell, 0, PegCell, PegCell));
        painter.restore();
    }
    // In the skin's font, as the lines of the picture above.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(TextColour);
    painter.drawText(QRect(0, 28, ImOdgadnieteRect.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                     WonInRowText(game.row));
    painter.end();
    ImOdgadniete->setPicture(std::move(shown));
}
