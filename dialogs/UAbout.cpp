#include "dialogs/UAbout.h"

namespace {

TFAbout* FAbout = nullptr;

}  // namespace

TFAbout::TFAbout(QWidget* parent) : SkinScreen("FAbout", "about", parent) {
    FAbout = this;
}

TFAbout::~TFAbout() {
    if (FAbout == this) {
        FAbout = nullptr;
    }
}

void ShowAboutScreen(const QWidget* mainWindow) {
    if (FAbout != nullptr) {
        FAbout->showOver(mainWindow);
    }
}
