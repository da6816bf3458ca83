#include "dialogs/UGratulacje.h"

namespace {

TFGratulacje* FGratulacje = nullptr;

}  // namespace

TFGratulacje::TFGratulacje(QWidget* parent) : SkinScreen("FGratulacje", "gratulacje", parent) {
    FGratulacje = this;
}

TFGratulacje::~TFGratulacje() {
    if (FGratulacje == this) {
        FGratulacje = nullptr;
    }
}

void ShowWinScreen(const QWidget* mainWindow) {
    if (FGratulacje != nullptr) {
        FGratulacje->showOver(mainWindow);
    }
}
