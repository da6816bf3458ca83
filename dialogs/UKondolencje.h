#pragma once
// The loss screen, shown over the main window.

#include "dialogs/SkinScreen.h"

class TFKondolencje final : public SkinScreen {
    Q_OBJECT
public:
    // Registers itself as the screen ShowLossScreen shows; that ends with the object.
    explicit TFKondolencje(QWidget* parent = nullptr);
    ~TFKondolencje() override;
};

// Shows the loss screen modally at mainWindow's position + 162 on both axes and returns when
// the player has closed it. Does nothing without a TFKondolencje.
void ShowLossScreen(const QWidget* mainWindow);
