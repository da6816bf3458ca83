// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/UWarning.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QWindow>

#include <array>

namespace {

// Control geometry, in the order of the box's controls.
constexpr QRect ImWarningRect{0, 0, 350, 150};
constexpr QRect PIkonaRect{12, 4, 42, 43};
constexpr QRect LListwaRect{56, 5, 281, 23};
constexpr QRect LCloseRect{323, 8, 17, 17};
constexpr QRect LTekstWarningRect{17, 51, 313, 53};
constexpr QRect PButTakRect{63, 116, 88, 26};
constexpr QRect PButNieRect{156, 116, 88, 26};
constexpr QRect PButAnulujRect{248, 116, 88, 26};
constexpr QRect pButZamknijRect{190, 116, 88, 26};
constexpr QSize ButtonSize{88, 26};

struct ButtonPicturePair {
    const char* plain;
    const char* selected;
};
// Indexed by MessageAnswer.
constexpr std::array<ButtonPicturePair, 4> ButtonPictures{{
    {"butzamknij", "butzamknijakt"},
    {"buttak", "buttakakt"},
    {"butnie", "butnieakt"},
    {"butanuluj", "butanulujakt"},
}};

const ButtonPicturePair& PicturesOf(MessageAnswer button) {
    return ButtonPictures[static_cast<std::size_t>(button)];
}

constexpr std::array<const char*, 3> IconPictures{"ikoinfo", "ikopytanie", "ikouwaga"};

// The top-level widget a key event is on its way to: real key events first reach the window
// (a QWindow), synthetic ones go straight to a widget.
QWidget* TargetWindow(QObject* target) {
    if (target->isWidgetType()) {
        return static_cast<QWidget*>(target)->window();
    }
    if (target->isWindowType()) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == target) {
                return top;
            }
        }
    }
    return nullptr;
}

// True inside a file dialog or a window that keeps Tab (or a popup of one, such as its completer
// list): those are Qt's own windows, not skinned ones, and a keyboard user moves through them with
// Tab.
bool KeepsTab(QObject* target) {
    QWidget* window = TargetWindow(target);
    if (window != nullptr && window->windowType() == Qt::Popup) {
        // A completer list has no parent; it belongs to the modal window it pops up over.
        window = QApplication::activeModalWidget();
    }
    for (QWidget* widget = window; widget != nullptr; widget = widget->parentWidget()) {
        if (qobject_cast<QFileDialog*>(widget) != nullptr ||
            widget->property(KeepsTabProperty).toBool()) {
            return true;
        }
    }
    return false;
}

// Takes Tab (and Shift+Tab) out of every skinned window of the program, so it never moves the
// focus; inside the box a Tab press selects the next button. File dialogs keep Tab, and so do
// windows that say so (KeepsTabProperty).
class TabRule final : public QObject {
public:
    // A child of the box: it goes with it.
    explicit TabRule(TFWarning& box) : QObject(&box), m_box(box) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            return false;
        }
        if (KeepsTab(target)) {
            return false;
        }
        if (type == QEvent::KeyPress && m_box.isVisible() && TargetWindow(target) == &m_box) {
            m_box.SelectNextButton();
        }
        event->accept();
        return true;
    }

private:
    TFWarning& m_box;
};

// The message label keeps the caller's text as given; a carriage return in it is shown as a
// line break (a plain label would show it as a blank).
class MessageText final : public QLabel {
public:
    explicit MessageText(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QString shown = text();
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, palette(),
                              isEnabled(), shown, foregroundRole());
    }
};

}  // namespace

namespace warning {

MessageAnswer messageResult = AnswerNie;
TFWarning* FWarning = nullptr;

void ShowMessageBox(MessageKind kind, MessageIcon icon, const QString& text) {
    if (FWarning == nullptr) {
        messageResult = AnswerNie;
        return;
    }
    FWarning->ShowMessageBox(kind, icon, text);
}

}  // namespace warning

TFWarning::TFWarning(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FWarning"));
    setFixedSize(ImWarningRect.size());
    setModal(true);

    ImWarning = new SkinControl(this, "ImWarning", ImWarningRect);
    PIkona = MakePanel(this, "PIkona", PIkonaRect);
    ImIkona = new SkinControl(PIkona, "ImIkona", QRect(QPoint(0, 0), PIkonaRect.size()));
    LListwa = new SkinControl(this, "LListwa", LListwaRect);
    LClose = new SkinControl(this, "LClose", LCloseRect);

    LTekstWarning = new MessageText(this);
    LTekstWarning->setObjectName(QStringLiteral("LTekstWarning"));
    LTekstWarning->setGeometry(LTekstWarningRect);
    LTekstWarning->setTextFormat(Qt::PlainText);
    LTekstWarning->setWordWrap(true);
    LTekstWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LTekstWarning->setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(12);
    LTekstWarning->setFont(font);
    QPalette palette = LTekstWarning->palette();
    palette.setColor(QPalette::WindowText, QColor(68, 68, 68));
    LTekstWarning->setPalette(palette);

    const QRect buttonArea(QPoint(0, 0), ButtonSize);
    PButTak = MakePanel(this, "PButTak", PButTakRect);
    ImButTak = new SkinControl(PButTak, "ImButTak", buttonArea);
    PButNie = MakePanel(this, "PButNie", PButNieRect);
    ImButNie = new SkinControl(PButNie, "ImButNie", buttonArea);
    PButAnuluj = MakePanel(this, "PButAnuluj", PButAnulujRect);
    ImButAnuluj = new SkinControl(PButAnuluj, "ImButAnuluj", buttonArea);
    pButZamknij = MakePanel(this, "pButZamknij", pButZamknijRect);
    ImButZamknij = new SkinControl(pButZamknij, "ImButZamknij", buttonArea);
    for (SkinControl* button : {ImButTak, ImButNie, ImButAnuluj, ImButZamknij}) {
        button->setHandCursor();
    }

    connect(ImButTak, &SkinControl::clicked, this, &TFWarning::ImButTakClick);
    connect(ImButNie, &SkinControl::clicked, this, &TFWarning::ImButNieClick);
    connect(ImButAnuluj, &SkinControl::clicked, this, &TFWarning::ImButAnulujClick);
    connect(ImButZamknij, &SkinControl::clicked, this, &TFWarning::ImButZamknijClick);
    connect(LClose, &SkinControl::clicked, this, &TFWarning::LCloseClick);
    m_drag.attach(*LListwa);

    FormCreate();
}

TFWarning::~TFWarning() {
    // Before the box is taken apart: the rule reads it.
    qApp->removeEventFilter(m_tabRule);
}

void TFWarning::FormCreate() {
    m_tabRule = new TabRule(*this);
    qApp->installEventFilter(m_tabRule);
}

void TFWarning::ShowMessageBox(MessageKind kind, MessageIcon icon, const QString& text) {
    LoadJpegIntoImage("oknowarning", *ImWarning);

    for (const MessageAnswer button : {AnswerTak, AnswerNie, AnswerAnuluj, AnswerZamknij}) {
        const ButtonPicturePair& names = PicturesOf(button);
        LoadJpegIntoImage(button == AnswerTak ? names.selected : names.plain, *buttonImage(button));
    }
    m_highlightedButton = AnswerZamknij;
    if (kind == NoticeBox) {
        LoadJpegIntoImage(PicturesOf(AnswerZamknij).selected, *ImButZamknij);
    } else {
        m_highlightedButton = AnswerTak;
    }

    const bool notice = kind == NoticeBox;
    PButTak->setVisible(!notice);
    PButNie->setVisible(!notice);
    PButAnuluj->setVisible(!notice);
    pButZamknij->setVisible(notice);

    LTekstWarning->setText(text);

    if (icon >= InfoIcon && icon <= WarningIcon) {
        LoadJpegIntoImage(IconPictures[static_cast<std::size_t>(icon - 1)], *ImIkona);
    }

    warning::messageResult = AnswerNie;

    // Centred the first time; afterwards the box opens where the last one was left.
    if (!m_placed) {
        const QRect available = AvailableScreenGeometry(QApplication::activeWindow());
        move(CentredIn(available, size()));
        m_placed = true;
    }
    exec();
}

void TFWarning::keyPressEvent(QKeyEvent* event) {
    // Every key is taken here: no key reaches QDialog, which would close on Esc and Enter.
    event->accept();
    FormKeyDown(event->key());
}

void TFWarning::FormKeyDown(int key) {
    const bool tak = !PButTak->isHidden();
    const bool nie = !PButNie->isHidden();
    const bool anuluj = !PButAnuluj->isHidden();
    const bool zamknij = !pButZamknij->isHidden();
    if (tak && key == Qt::Key_T) {
        closeWith(AnswerTak);
    } else if (nie && key == Qt::Key_N) {
        closeWith(AnswerNie);
    } else if (anuluj && key == Qt::Key_A) {
        closeWith(AnswerAnuluj);
    } else if (zamknij && key == Qt::Key_Z) {
        closeWith(AnswerZamknij);
    } else if (zamknij && key == Qt::Key_Escape) {
        closeWith(AnswerZamknij);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        closeWith(m_highlightedButton);
    } else if (key == Qt::Key_Left) {
        SelectPreviousButton();
    } else if (key == Qt::Key_Right) {
        SelectNextButton();
    }
}

void TFWarning::SelectNextButton() {
    switch (m_highlightedButton) {
        case AnswerTak:
            return highlightButton(AnswerNie);
        case AnswerNie:
            return highlightButton(AnswerAnuluj);
        case AnswerAnuluj:
            return highlightButton(AnswerTak);
        case AnswerZamknij:
            return;
    }
}

void TFWarning::SelectPreviousButton() {
    switch (m_highlightedButton) {
        case AnswerTak:
            return highlightButton(AnswerAnuluj);
        case AnswerNie:
            return highlightButton(AnswerTak);
        case AnswerAnuluj:
            return highlightButton(AnswerNie);
        case AnswerZamknij:
            return;
    }
}

void TFWarning::highlightButton(MessageAnswer button) {
    LoadJpegIntoImage(PicturesOf(m_highlightedButton).plain, *buttonImage(m_highlightedButton));
    LoadJpegIntoImage(PicturesOf(button).selected, *buttonImage(button));
    m_highlightedButton = button;
}

SkinControl* TFWarning::buttonImage(MessageAnswer button) const {
    switch (button) {
        case AnswerTak:
            return ImButTak;
        case AnswerNie:
            return ImButNie;
        case AnswerAnuluj:
            return ImButAnuluj;
        case AnswerZamknij:
            break;
    }
    return ImButZamknij;
}

void TFWarning::ImButTakClick() {
    closeWith(AnswerTak);
}
void TFWarning::ImButNieClick() {
    closeWith(AnswerNie);
}
void TFWarning::ImButAnulujClick() {
    closeWith(AnswerAnuluj);
}
void TFWarning::ImButZamknijClick() {
    closeWith(AnswerZamknij);
}

void TFWarning::LCloseClick() {
    if (!PButAnuluj->isHidden()) {
        closeWith(AnswerAnuluj);
    } else if (!pButZamknij->isHidden()) {
        closeWith(AnswerZamknij);
    }
}

void TFWarning::closeWith(MessageAnswer answer) {
    warning::messageResult = answer;
    done(answer);
}
