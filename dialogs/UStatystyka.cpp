// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UStatystyka.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <string>

#include "core/Plural.h"
#include "dialogs/SkinScreen.h"
#include "dialogs/UWarning.h"
#include "platform/qt/Jpeg.h"
#include "platform/qt/Resources.h"

namespace {

// Control geometry, in the order of the window's controls.
constexpr QRect ImStatystykaRect{QPoint(0, 0), StatisticsWindowSize};
constexpr QRect LListwaRect{8, 8, 360, 28};
constexpr QRect LCloseRect{372, 13, 17, 17};
constexpr QRect LWyzerujRect{296, 296, 96, 24};

// Where the numbers go, beside the labels of the picture.
constexpr QRect CaptionRect{16, 40, 372, 22};
constexpr int LeftValueX = 106;
constexpr int LeftValueWidth = 88;
constexpr int RightValueX = 298;
constexpr int RightValueWidth = 90;
constexpr int FirstLineY = 70;
constexpr int LinePitch = 19;
constexpr int LineHeight = 18;
constexpr QRect TotalRect{16, 307, 274, 17};

// The chart: twelve columns of 29 pixels from x 28, bars 17 wide standing on the axis drawn in
// the picture at y 266.
constexpr int ColumnLeft = 28;
constexpr int ColumnPitch = 29;
constexpr int BarInset = 6;
constexpr int BarWidth = 17;
// A bar's lowest pixel row is 265, one pixel above the axis in the picture, so the axis is never
// painted over.
constexpr int BarBottom = 265;
constexpr int BarMaxHeight = 64;
constexpr int CountHeight = 14;

// The skin's colours.
const QColor TextColour{236, 240, 248};
const QColor DimColour{150, 170, 214};
const QColor YellowColour{255, 211, 64};
const QColor BarTop{150, 180, 240};
const QColor BarFoot{70, 104, 190};
const QColor MarkedTop{255, 232, 130};
const QColor MarkedFoot{236, 170, 10};

constexpr PolishWord Gra{"gra", "gry", "gier"};
constexpr PolishWord Wygrana{"wygrana", "wygrane", "wygranych"};
constexpr PolishWord Pole{"pole", "pola", "pól"};
constexpr PolishWord Kolor{"kolor", "kolory", "kolorów"};

QString Counted(std::int64_t count, const PolishWord& word) {
    return QString::fromStdString(CountOf(count, word));
}

QString WithPercent(const QString& counted, int percent) {
    return counted + QStringLiteral(" (%1%)").arg(percent);
}

QFont TextFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The font, one pixel smaller at a time, until the text fits (very large counts).
QFont Fitted(QFont font, const QString& text, int width) {
    // Shrinking stops at 8 pixels even if the text is still too wide; the text is then drawn at 8
    // pixels anyway.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// The shadow and the text both use the fitted font, so the shadow lines up with the text at every
// size.
void Write(QPainter& p, const QRect& r, int flags, const QString& text, const QFont& font,
           const QColor& colour) {
    const QFont fitted = Fitted(font, text, r.width());
    p.setFont(fitted);
    // The same soft shadow as the picture's own texts.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

QRect ValueRect(int x, int width, int line) {
    return {x, FirstLineY + LinePitch * line, width, LineHeight};
}

void PaintChart(QPainter& p, const StatisticsView& view) {
    const auto& bars = view.record.rowsToWin;
    // The largest count is at least 1, so the division below never divides by zero; with no wins
    // at all, every bar is 0 high.
    const std::int64_t most =
        std::max<std::int64_t>(1, *std::max_element(bars.begin(), bars.end()));
    const QFont countFont = TextFont(10, true);
    for (int row = 1; row <= MaxAttemptRows; ++row) {
        const std::int64_t count = bars[static_cast<std::size_t>(row - 1)];
        const int left = ColumnLeft + ColumnPitch * (row - 1);
        // Rounded to whole pixels, and never so low that a game vanishes.
        int height = static_cast<int>((count * BarMaxHeight + most / 2) / most);
        if (count > 0) {
            height = std::max(height, 2);
        }
        const bool marked = row == view.markedRow;
        if (height > 0) {
            // The top is 265 - height + 1, so the bar covers exactly `height` rows ending at row
            // 265.
            const QRect bar(left + BarInset, BarBottom - height + 1, BarWidth, height);
            QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
            fill.setColorAt(0.0, marked ? MarkedTop : BarTop);
            fill.setColorAt(1.0, marked ? MarkedFoot : BarFoot);
            p.fillRect(bar, fill);
        }
        // The number sits just above its bar: with height h the rect ends at row 264 - h, one
        // pixel over the bar's top at 266 - h. It spans the whole 29-pixel column, so the centred
        // number stands over the bar.
        const QRect countRect(left, BarBottom - height - CountHeight, ColumnPitch, CountHeight);
        Write(p, countRect, Qt::AlignHCenter | Qt::AlignBottom, QString::number(count), countFont,
              marked ? YellowColour : (count > 0 ? TextColour : DimColour));
    }
}

}  // namespace

namespace statystyka {

TFStatystyka* FStatystyka = nullptr;

StatisticsView ViewOf(const PlayStatistics& statistics, const GameSettings& settings) {
    StatisticsView view;
    view.settings = settings;
    view.record = statistics.of(settings);
    view.total = statistics.total();
    const auto& last = statistics.lastFinished();
    // `last` can be empty when no game has ended yet; the bar is marked only for a win under
    // exactly these settings.
    if (last && last->settings == settings && last->end == GameEnd::Won) {
        // `rows` is used directly as the 1-based bar number that PaintChart compares with its row.
        view.markedRow = last->rows;
    }
    return view;
}

QString SettingsCaption(const GameSettings& settings) {
    return Counted(settings.fieldCount, Pole) + QStringLiteral(", ") +
           Counted(settings.colourCount, Kolor) +
           (settings.repeatsAllowed ? QStringLiteral(", z powtórzeniami")
                                    : QStringLiteral(", bez powtórzeń"));
}

StatisticsTexts TextsOf(const StatisticsView& view) {
    const SettingStatistics& r = view.record;
    const SettingStatistics& t = view.total;
    // The values are in the field order of StatisticsTexts. The total uses "gra" for games played
    // and "wygrana" for games won.
    return {Counted(r.played(), Gra),
            WithPercent(Counted(r.won, Gra), r.wonPercent()),
            Counted(r.lost, Gra),
            Counted(r.abandoned, Gra),
            Counted(r.hinted, Gra),
            Counted(r.streak, Wygrana),
            Counted(r.bestStreak, Wygrana),
            Counted(t.played(), Gra) + QStringLiteral(", ") +
                WithPercent(Counted(t.won, Wygrana), t.wonPercent())};
}

// Paints straight onto the given image: the caption first, then both value columns, then the chart
// and the total line.
void PaintStatistics(QImage& picture, const StatisticsView& view) {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Write(p, CaptionRect, Qt::AlignLeft | Qt::AlignVCenter, SettingsCaption(view.settings),
          TextFont(15, true), YellowColour);

    const StatisticsTexts texts = TextsOf(view);
    const QFont value = TextFont(12, true);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    // Left-column line i shows the i-th of these texts, and the right column the same way; the
    // loop bounds of 4 and 3 match the array sizes.
    const QString* leftColumn[] = {&texts.played, &texts.won, &texts.lost, &texts.abandoned};
    const QString* rightColumn[] = {&texts.hinted, &texts.streak, &texts.bestStreak};
    for (int line = 0; line < 4; ++line) {
        Write(p, ValueRect(LeftValueX, LeftValueWidth, line), left, *leftColumn[line], value,
              TextColour);
    }
    for (int line = 0; line < 3; ++line) {
        Write(p, ValueRect(RightValueX, RightValueWidth, line), left, *rightColumn[line], value,
              TextColour);
    }

    PaintChart(p, view);

    Write(p, TotalRect, left, texts.total, TextFont(13, true), TextColour);
}

void ShowStatisticsScreen(const QWidget* mainWindow, PlayStatistics& statistics,
                          const GameSettings& settings, const std::function<void()>& cleared) {
    if (FStatystyka != nullptr) {
        FStatystyka->showOver(mainWindow, statistics, settings, cleared);
    }
}

}  // namespace statystyka

TFStatystyka::TFStatystyka(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FStatystyka"));
    setFixedSize(StatisticsWindowSize);
    setModal(true);
    // The picture itself is not loaded here; showOver loads it the first time the window is shown.
    ImStatystyka = new SkinControl(this, "ImStatystyka", ImStatystykaRect);
    LListwa = new SkinControl(this, "LListwa", LListwaRect);
    LClose = new SkinControl(this, "LClose", LCloseRect);
    LWyzeruj = new SkinControl(this, "LWyzeruj", LWyzerujRect);
    LClose->setHandCursor();
    LWyzeruj->setHandCursor();
    m_drag.attach(*LListwa);
    connect(LClose, &SkinControl::clicked, this, &TFStatystyka::LCloseClick);
    connect(LWyzeruj, &SkinControl::clicked, this, &TFStatystyka::LWyzerujClick);
}

void TFStatystyka::showOver(const QWidget* mainWindow, PlayStatistics& statistics,
                            const GameSettings& settings, std::function<void()> cleared) {
    // If the resource is missing or does not decode, m_picture stays null: refresh then draws
    // nothing, and the next show tries again.
    if (m_picture.isNull()) {
        const auto bytes = ResourceBytes("statystyka");
        m_picture = bytes ? DecodeJpeg(*bytes) : QImage();
    }
    m_statistics = &statistics;
    m_settings = settings;
    m_cleared = std::move(cleared);
    // The picture is drawn before exec, so the window opens with the current counts.
    refresh();
    const QPoint origin =
        mainWindow != nullptr ? mainWindow->pos() : AvailableScreenGeometry(nullptr).topLeft();
    move(KeepOnScreen(origin + QPoint(ScreenOffset, ScreenOffset), StatisticsWindowSize,
                      AvailableScreenGeometry(mainWindow)));
    // exec blocks until done() is called. The pointer and the callback are then dropped, so the
    // window keeps nothing from the caller between shows.
    exec();
    m_statistics = nullptr;
    m_cleared = {};
}

void TFStatystyka::refresh() {
    if (m_picture.isNull() || m_statistics == nullptr) {
        return;
    }
    const StatisticsView view = statystyka::ViewOf(*m_statistics, m_settings);
    // This works on a converted copy, so m_picture stays free of numbers and each refresh starts
    // from the bare picture.
    QImage picture = m_picture.convertToFormat(QImage::Format_RGB32);
    statystyka::PaintStatistics(picture, view);
    ImStatystyka->setPicture(std::move(picture));
    // What the picture shows, in words, for a screen reader.
    const StatisticsTexts texts = statystyka::TextsOf(view);
    QString bars;
    for (int row = 1; row <= MaxAttemptRows; ++row) {
        // Builds one entry per row, for example " 1: 0; 2: 3;", which fills %9 below.
        bars += QStringLiteral(" %1: %2;")
                    .arg(row)
                    .arg(view.record.rowsToWin[static_cast<std::size_t>(row - 1)]);
    }
    // The first arg call fills %1 to %9 in order; %10 is then the lowest placeholder left, and the
    // second call fills it.
    ImStatystyka->setAccessibleDescription(
        QStringLiteral("%1. Rozegrane: %2. Wygrane: %3. Przegrane: %4. Porzucone: %5. "
                       "Z podpowiedzią: %6. Seria: %7. Najlepsza seria: %8. Wygrane w wierszu:%9 "
                       "Wszystkie ustawienia razem: %10.")
            .arg(statystyka::SettingsCaption(view.settings), texts.played, texts.won, texts.lost,
                 texts.abandoned, texts.hinted, texts.streak, texts.bestStreak, bars)
            .arg(texts.total));
}

void TFStatystyka::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            done(0);
            break;
        default:
            break;
    }
    // Every key is accepted, including those not listed, so none goes on to QDialog's own key
    // handling.
    event->accept();
}

void TFStatystyka::LCloseClick() {
    done(0);
}

void TFStatystyka::LWyzerujClick() {
    if (m_statistics == nullptr) {
        return;
    }
    // Blocks until the player answers; the answer is read from warning::messageResult.
    warning::ShowMessageBox(QuestionBox, InfoIcon, QString::fromUtf8(ResetStatisticsText));
    // Any answer other than Tak, including closing the box, leaves the record as it was.
    if (warning::messageResult != AnswerTak) {
        return;
    }
    // Only the record of the shown settings is reset; the other settings' records are left as they
    // are.
    m_statistics->Reset(m_settings);
    if (m_cleared) {
        // The caller's callback runs after the reset and before the redraw.
        m_cleared();
    }
    // Redraws the picture at once with the cleared counts while the window stays open.
    refresh();
}
