#pragma once
// The about screen, shown over the main window.

#include "dialogs/SkinScreen.h"

class TFAbout final : public SkinScreen {
    Q_OBJECT
public:
    // Registers itself as the screen ShowAboutScreen shows; that ends with the object.
    explicit TFAbout(QWidget* parent = nullptr);
    ~TFAbout() override;
};

// Shows the about screen modally at mainWindow's position + 162 on both axes and returns when
// the player has closed it. Does nothing without a TFAbout.
void ShowAboutScreen(const QWidget* mainWindow);
