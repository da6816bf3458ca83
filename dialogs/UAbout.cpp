#include "dialogs/UAbout.h"

namespace about {

TFAbout* FAbout = nullptr;

void ShowAboutScreen(const QWidget* mainWindow) {
    if (FAbout != nullptr) {
        FAbout->showOver(mainWindow);
    }
}

}  // namespace about

TFAbout::TFAbout(QWidget* parent) : SkinScreen("FAbout", "about", parent) {}
