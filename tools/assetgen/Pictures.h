#pragma once
// Every picture of the game, painted at its exact size and in the geometry the program draws
// and hit-tests at.

#include <QImage>
#include <QString>

#include <vector>

namespace assetgen {

struct Picture {
    QString name;  // resource name, upper case (e.g. "KOLORY6")
    QImage image;
};

// All embedded pictures, in catalogue order: board, palettes, peg strip, fields, message box,
// then the window pictures.
std::vector<Picture> makePictures();

// The picture called name from a list made by makePictures (a null image when absent).
QImage findPicture(const std::vector<Picture>& pictures, const QString& name);

// The main window as a player sees it during a game: the skin with the board for fieldCount
// fields and the palette for colourCount colours at their places, with `rows` attempt rows
// played (pegs, markers and the highlighted field drawn at the program's coordinates).
// lost reveals a hidden row on row 12 of the scoring side.
QImage composeGame(const std::vector<Picture>& pictures, int fieldCount, int colourCount, int rows,
                   bool lost);

}  // namespace assetgen
