#pragma once
// The game's one skinned message box: a notice with a Zamknij button, or a question with Tak,
// Nie and Anuluj. Created once at start-up; while it exists, Tab moves the focus nowhere in the
// program's skinned windows (in the box it selects the next button instead). Qt's file dialogs
// keep Tab, so they can be used from the keyboard.

#include <QDialog>
#include <QString>

#include "core/GameEffects.h"
#include "dialogs/SkinControls.h"

class QLabel;

// The answer of the last box: 1 Tak, 2 Nie, 3 Anuluj, 0 Zamknij. Set to 2 as each box opens,
// so a box closed by the system (no button) answers 2.
extern int messageResult;

// Shows the box modally and returns when it has closed; read messageResult then. `kind` is
// NoticeBox or QuestionBox, `icon` InfoIcon, QuestionIcon or WarningIcon (another value keeps
// the previous icon); "\r" in `text` starts a new line, long lines wrap. Without a TFWarning
// nothing is shown and messageResult is 2.
void ShowMessageBox(int kind, int icon, const QString& text);

enum WarningButton { ButtonTak = 1, ButtonNie = 2, ButtonAnuluj = 3, ButtonZamknij = 4 };

class TFWarning : public QDialog {
    Q_OBJECT
public:
    // Registers itself as the box ShowMessageBox uses and installs the Tab rule on the
    // application; both end with the object.
    explicit TFWarning(QWidget* parent = nullptr);
    ~TFWarning() override;

    void ShowMessageBox(int kind, int icon, const QString& text);
    int highlightedButton() const { return m_highlightedButton; }
    // Tak -> Nie -> Anuluj -> Tak; nothing in a notice box.
    void SelectNextButton();
    // Tak -> Anuluj -> Nie -> Tak; nothing in a notice box.
    void SelectPreviousButton();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    void FormKeyDown(int key);
    void ImButTakClick();
    void ImButNieClick();
    void ImButAnulujClick();
    void ImButZamknijClick();
    void LCloseClick();

    void closeWith(int result);
    void selectButton(int button);
    SkinControl* buttonImage(int button) const;

    SkinControl* ImWarning = nullptr;
    QWidget* PIkona = nullptr;
    SkinControl* ImIkona = nullptr;
    SkinControl* LListwa = nullptr;
    SkinControl* LClose = nullptr;
    QLabel* LTekstWarning = nullptr;
    QWidget* PButTak = nullptr;
    SkinControl* ImButTak = nullptr;
    QWidget* PButNie = nullptr;
    SkinControl* ImButNie = nullptr;
    QWidget* PButAnuluj = nullptr;
    SkinControl* ImButAnuluj = nullptr;
    QWidget* pButZamknij = nullptr;
    SkinControl* ImButZamknij = nullptr;

    int m_highlightedButton = ButtonZamknij;
    bool m_placed = false;
    TitleStripDrag m_drag{*this};
    QObject* m_tabRule = nullptr;
};
