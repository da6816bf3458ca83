#pragma once
// The win screen, shown over the main window.

#include "dialogs/SkinScreen.h"

class TFGratulacje final : public SkinScreen {
    Q_OBJECT
public:
    // Registers itself as the screen ShowWinScreen shows; that ends with the object.
    explicit TFGratulacje(QWidget* parent = nullptr);
    ~TFGratulacje() override;
};

// Shows the win screen modally at mainWindow's position + 162 on both axes and returns when
// the player has closed it. Does nothing without a TFGratulacje.
void ShowWinScreen(const QWidget* mainWindow);
