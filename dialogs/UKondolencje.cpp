#include "dialogs/UKondolencje.h"

namespace {

TFKondolencje* FKondolencje = nullptr;

}  // namespace

TFKondolencje::TFKondolencje(QWidget* parent) : SkinScreen("FKondolencje", "kondolencje", parent) {
    FKondolencje = this;
}

TFKondolencje::~TFKondolencje() {
    if (FKondolencje == this) {
        FKondolencje = nullptr;
    }
}

void ShowLossScreen(const QWidget* mainWindow) {
    if (FKondolencje != nullptr) {
        FKondolencje->showOver(mainWindow);
    }
}
