// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window: the record of the setting in force with the rows-to-win chart, and one
// line for every setting together. Modal over the main window; Esc, Enter, Space and the close
// glyph close it; WYZERUJ clears the setting's record after the player confirms.

#include <QDialog>
#include <QImage>
#include <QString>

#include <functional>

#include "core/GameState.h"
#include "core/Statistics.h"
#include "dialogs/SkinControls.h"

class TFStatystyka;

inline constexpr QSize StatisticsWindowSize{404, 330};
inline constexpr const char* ResetStatisticsText = "Czy wyzerować statystykę tego ustawienia?";

// What the window shows.
struct StatisticsView {
    GameSettings settings;
    SettingStatistics record;  // of `settings`
    SettingStatistics total;   // every setting together
    int markedRow = 0;         // the bar of the game that just ended (won in that row), 0 none
};

// The counts as the window writes them, each with its word in the right form.
struct StatisticsTexts {
    QString played;      // "12 gier"
    QString won;         // "5 gier (42%)"
    QString lost;        // "4 gry"
    QString abandoned;   // "1 gra"
    QString hinted;      // "2 gry"
    QString streak;      // "2 wygrane"
    QString bestStreak;  // "5 wygranych"
    QString total;       // "40 gier, 20 wygranych (50%)"
};

namespace statystyka {

// The program's statistics window while one exists (the last created), else nullptr.
extern TFStatystyka* FStatystyka;

// The view of `settings` in `statistics`; the bar is marked when the game that ended last in
// this run was of these settings and won.
StatisticsView ViewOf(const PlayStatistics& statistics, const GameSettings& settings);
// "6 pól, 6 kolorów, bez powtórzeń" / "4 pola, 8 kolorów, z powtórzeniami".
QString SettingsCaption(const GameSettings& settings);
StatisticsTexts TextsOf(const StatisticsView& view);
// Writes the view's numbers, bars and texts over the window's picture (404 x 330).
void PaintStatistics(QImage& picture, const StatisticsView& view);

// Shows the statistics of `settings` modally at mainWindow's position + 162 on both axes and
// returns when the player has closed it. WYZERUJ, confirmed with Tak, resets the setting in
// `statistics` and calls `cleared` (to store them). Does nothing without a TFStatystyka.
void ShowStatisticsScreen(const QWidget* mainWindow, PlayStatistics& statistics,
                          const GameSettings& settings, const std::function<void()>& cleared);

}  // namespace statystyka

class TFStatystyka final : public QDialog {
    Q_OBJECT
public:
    explicit TFStatystyka(QWidget* parent = nullptr);

    void showOver(const QWidget* mainWindow, PlayStatistics& statistics,
                  const GameSettings& settings, std::function<void()> cleared);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LCloseClick();
    void LWyzerujClick();
    void refresh();

    SkinControl* ImStatystyka = nullptr;
    SkinControl* LListwa = nullptr;
    SkinControl* LClose = nullptr;
    SkinControl* LWyzeruj = nullptr;
    TitleStripDrag m_drag{*this};
    QImage m_picture;  // the generated picture, before the numbers go over it
    PlayStatistics* m_statistics = nullptr;
    GameSettings m_settings;
    std::function<void()> m_cleared;
    Registration<TFStatystyka> m_registration{statystyka::FStatystyka, this};
};
