// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UUstawienia.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>

#include <algorithm>
#include <iterator>

#include "core/GameEffects.h"
#include "dialogs/SkinControls.h"
#include "dialogs/SkinScreen.h"
#include "dialogs/UWarning.h"

namespace ustawienia {

SettingsOutcome settingsOutcome = SettingsCancelled;
TFUstawienia* FUstawienia = nullptr;

void ShowSettingsDialog(GameState& state, const QWidget* mainWindow) {
    if (FUstawienia == nullptr) {
        settingsOutcome = SettingsCancelled;
        return;
    }
    FUstawienia->ShowSettingsDialog(state, mainWindow);
}

}  // namespace ustawienia

namespace {

using ustawienia::settingsOutcome;

constexpr QSize DialogSize{404, 228};
constexpr int ItemHeight = 13;
const QColor ItemTextColour{0, 0, 85};

// Control geometry, in the order of the dialog's controls. Each combo box is larger than its
// white panel and sits at a negative offset inside it, so the panel cuts away the box's border
// and arrow; the arrow painted in the picture opens the list.
constexpr QRect ImUstawieniaRect{QPoint(0, 0), DialogSize};
constexpr QRect pCombo1Rect{205, 62, 112, 15};
constexpr QRect CIloscPolRect{-3, -3, 137, 19};  // inside pCombo1
constexpr QRect PIloscKolorowRect{205, 92, 112, 15};
constexpr QRect CIloscKolorowRect{-3, -3, 137, 19};  // inside PIloscKolorow
constexpr QRect PPowtarzaRect{251, 120, 66, 15};
constexpr QRect CPowtarzaRect{-3, -2, 90, 19};  // inside PPowtarza
constexpr QRect LWprowadzRect{256, 177, 105, 17};
constexpr QRect LAnulujRect{117, 177, 105, 17};
constexpr QRect LIlePolRect{321, 63, 15, 14};
constexpr QRect LIleKolorowRect{322, 91, 15, 14};
constexpr QRect LPowtarzaRect{321, 120, 15, 14};

const QStringList CIloscPolItems{"4 pól - maluch", "5 pól - starszak", "6 pól - beniamin",
                                 "7 pól - student", "8 pól - mistrz"};
const QStringList CIloscKolorowItems{"4 kolory", "5 kolorów", "6 kolorów", "7 kolorów",
                                     "8 kolorów"};
const QStringList CPowtarzaItems{"tak", "nie"};

constexpr int RepeatsYes = 0;
constexpr int RepeatsNo = 1;

// Every item, chosen or not, dark blue on white one pixel in from its corner, with a dotted
// frame around the item that has the focus.
void DrawFocusFrame(QPainter& painter, const QRect& rect) {
    painter.setPen(QPen(ItemTextColour, 1, Qt::DotLine));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void PaintComboItem(QPainter& painter, const QRect& itemRect, const QString& text, bool focused) {
    painter.fillRect(itemRect, Qt::white);
    painter.setPen(ItemTextColour);
    painter.drawText(itemRect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    if (focused) {
        DrawFocusFrame(painter, itemRect);
    }
}

class ComboItemDelegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        painter->setFont(option.font);
        PaintComboItem(*painter, option.rect, index.data(Qt::DisplayRole).toString(),
                       option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), ItemHeight};
    }
};

// Drops the list below its box instead of over it.
class ComboStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class OwnerDrawnCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override {
        // The box is larger than the white panel around it, which shows only part of it. The
        // focus frame lies one pixel in from every edge of that visible part, so it is whole,
        // and the shown value starts one pixel inside the frame, so no letter touches it.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QRect visible = rect();
        if (const QWidget* panel = parentWidget()) {
            visible &= panel->rect().translated(-pos());
        }
        QRect frame = visible.adjusted(1, 1, -1, -1);
        frame.setHeight(ItemHeight);
        PaintComboItem(painter, frame.adjusted(1, 0, 0, 0), currentText(), false);
        if (hasFocus()) {
            // Solid, not dotted: the player must see at once which list the keys change.
            painter.setPen(QPen(ItemTextColour, 1));
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
        }
    }
};

// A white panel that clips the combo box inside it.
QWidget* MakeComboPanel(QWidget* parent, const char* name, const QRect& geometry) {
    QWidget* panel = MakePanel(parent, name, geometry);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    return panel;
}

QComboBox* MakeCombo(QWidget* panel, const char* name, const QRect& geometry,
                     const QStringList& items) {
    auto* combo = new OwnerDrawnCombo(panel);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setGeometry(geometry);
    combo->addItems(items);
    return combo;
}

void SetDialogIndex(QComboBox* combo, int index) {
    combo->setCurrentIndex(std::clamp(index, 0, combo->count() - 1));
}

}  // namespace

TFUstawienia::TFUstawienia(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("FUstawienia");
    setProperty(KeepsTabProperty, true);
    setFixedSize(DialogSize);
    QFont dialogFont("MS Sans Serif");
    dialogFont.setPixelSize(11);
    setFont(dialogFont);

    ImUstawienia = new SkinControl(this, "ImUstawienia", ImUstawieniaRect);
    pCombo1 = MakeComboPanel(this, "pCombo1", pCombo1Rect);
    CIloscPol = MakeCombo(pCombo1, "CIloscPol", CIloscPolRect, CIloscPolItems);
    PIloscKolorow = MakeComboPanel(this, "PIloscKolorow", PIloscKolorowRect);
    CIloscKolorow =
        MakeCombo(PIloscKolorow, "CIloscKolorow", CIloscKolorowRect, CIloscKolorowItems);
    PPowtarza = MakeComboPanel(this, "PPowtarza", PPowtarzaRect);
    CPowtarza = MakeCombo(PPowtarza, "CPowtarza", CPowtarzaRect, CPowtarzaItems);

    LWprowadz = new SkinControl(this, "LWprowadz", LWprowadzRect);
    LAnuluj = new SkinControl(this, "LAnuluj", LAnulujRect);
    LIlePol = new SkinControl(this, "LIlePol", LIlePolRect);
    LIleKolorow = new SkinControl(this, "LIleKolorow", LIleKolorowRect);
    LPowtarza = new SkinControl(this, "LPowtarza", LPowtarzaRect);
    for (SkinControl* label : {LWprowadz, LAnuluj, LIlePol, LIleKolorow, LPowtarza}) {
        label->setHandCursor();
    }
    connect(LWprowadz, &SkinControl::clicked, this, &TFUstawienia::LWprowadzClick);
    connect(LAnuluj, &SkinControl::clicked, this, &TFUstawienia::LAnulujClick);
    connect(LIlePol, &SkinControl::clicked, this, &TFUstawienia::LIlePolClick);
    connect(LIleKolorow, &SkinControl::clicked, this, &TFUstawienia::LIleKolorowClick);
    connect(LPowtarza, &SkinControl::clicked, this, &TFUstawienia::LPowtarzaClick);
}

void TFUstawienia::prepareOnce() {
    // Deferred from start-up: the picture, the style that drops the lists below their boxes,
    // and the lists themselves (giving a box its item painter or palette builds its list).
    if (m_prepared) {
        return;
    }
    m_prepared = true;
    LoadJpegIntoImage("ustawienia", *ImUstawienia);
    // Created after the boxes so that it is destroyed after them.
    auto* comboStyle = new ComboStyle;
    comboStyle->setParent(this);
    for (QComboBox* combo : {CIloscPol, CIloscKolorow, CPowtarza}) {
        combo->setStyle(comboStyle);
        combo->setItemDelegate(new ComboItemDelegate(combo));
        QPalette listPalette = combo->view()->palette();
        listPalette.setColor(QPalette::Base, Qt::white);
        combo->view()->setPalette(listPalette);
        // Every item of the open list whole: the popup's own height leaves out the list's
        // frame, which then cuts into the last item.
        combo->view()->setMinimumHeight(combo->count() * ItemHeight +
                                        2 * combo->view()->frameWidth() + 2);
    }
}

void TFUstawienia::ShowSettingsDialog(GameState& state, const QWidget* mainWindow) {
    m_state = &state;
    prepareOnce();
    const GameSettings& settings = state.settings;
    SetDialogIndex(CIloscPol, settings.fieldCount - MinFieldCount);
    SetDialogIndex(CIloscKolorow, settings.colourCount - MinColourCount);
    CPowtarza->setCurrentIndex(settings.repeatsAllowed ? RepeatsYes : RepeatsNo);
    // Like the screens: over the main window, but never where it could not be reached.
    const QPoint origin =
        mainWindow != nullptr ? mainWindow->pos() : AvailableScreenGeometry(nullptr).topLeft();
    move(ScreenPosition(origin, AvailableScreenGeometry(mainWindow)));
    CIloscPol->setFocus();
    exec();
    m_state = nullptr;
}

void TFUstawienia::LWprowadzClick() {
    // The draw without repeats needs at least as many colours as fields.
    if (CPowtarza->currentIndex() == RepeatsNo &&
        CIloscPol->currentIndex() > CIloscKolorow->currentIndex()) {
        warning::ShowMessageBox(NoticeBox, InfoIcon, QString::fromUtf8(RefusedSettingsText));
        return;
    }
    ConfirmSettings();
}

void TFUstawienia::LAnulujClick() {
    reject();
}

void TFUstawienia::LIlePolClick() {
    CIloscPol->showPopup();
}

void TFUstawienia::LIleKolorowClick() {
    CIloscKolorow->showPopup();
}

void TFUstawienia::LPowtarzaClick() {
    CPowtarza->showPopup();
}

void TFUstawienia::ConfirmSettings() {
    if (m_state->inProgress) {
        warning::ShowMessageBox(QuestionBox, InfoIcon, QString::fromUtf8(AbandonGameText));
        if (warning::messageResult == AnswerTak) {
            ApplySettings();
            accept();
        } else if (warning::messageResult == AnswerNie) {
            reject();
        }
        // Anuluj or a closed box: the dialog stays open.
        return;
    }
    ApplySettings();
    accept();
}

void TFUstawienia::ApplySettings() {
    GameSettings& settings = m_state->settings;
    settings.fieldCount = CIloscPol->currentIndex() + MinFieldCount;
    settings.colourCount = CIloscKolorow->currentIndex() + MinColourCount;
    settings.repeatsAllowed = CPowtarza->currentIndex() == RepeatsYes;
    settingsOutcome = SettingsApplied;
}

void TFUstawienia::reject() {
    // ANULUJ, the answer Nie and a close by the window system all end without applying.
    settingsOutcome = SettingsCancelled;
    QDialog::reject();
}

void TFUstawienia::keyPressEvent(QKeyEvent* event) {
    // The two buttons from the keyboard, through their own handlers (WPROWADŹ checks and asks
    // as its click does); Left and Right move between the lists as Tab does. Up and Down stay
    // with the focused list, which changes its value.
    const int key = event->key();
    event->accept();
    if (key == Qt::Key_Escape) {
        LAnulujClick();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        LWprowadzClick();
    } else if (key == Qt::Key_Left || key == Qt::Key_Backtab) {
        moveListFocus(-1);
    } else if (key == Qt::Key_Right || key == Qt::Key_Tab) {
        moveListFocus(1);
    } else {
        QDialog::keyPressEvent(event);
    }
}

bool TFUstawienia::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go round the three lists only.
    moveListFocus(next ? 1 : -1);
    return true;
}

void TFUstawienia::moveListFocus(int step) {
    QComboBox* const lists[] = {CIloscPol, CIloscKolorow, CPowtarza};
    const auto* focused = std::find(std::begin(lists), std::end(lists), focusWidget());
    const int index = focused == std::end(lists) ? 0 : static_cast<int>(focused - lists);
    lists[(index + step + 3) % 3]->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
