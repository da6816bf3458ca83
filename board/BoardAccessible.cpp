// SPDX-FileCopyrightText: 2026 The Glowolamacz developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QPointer>

#include <array>
#include <string>
#include <vector>

#include "board/UGlowny.h"
#include "core/BoardGeometry.h"
#include "core/BoardWords.h"
#include "dialogs/SkinAccessible.h"
#include "dialogs/SkinControls.h"

namespace {

// The widest board's columns; m_cellIds is laid out with this stride, so a cell keeps its slot
// whatever the current number of fields is.
constexpr int MaxColumns = MaxFieldCount + 1;  // the fields and the markers

// Null when the control is not inside the main window; callers then fall back to defaults or empty
// words.
const GameState* StateOf(const QWidget* control) {
    const auto* window = qobject_cast<const TFGlowny*>(control->window());
    return window != nullptr ? &window->state() : nullptr;
}

QString Words(const std::string& text) {
    return QString::fromStdString(text);
}

class BoardTableAccessible;

// The board tables a screen reader (or a test) has asked for; a board nobody has read has
// nothing to announce.
QHash<const QWidget*, BoardTableAccessible*>& TablesRead() {
    // Filled by BoardTableAccessible's constructor and emptied by its destructor, keyed by the
    // board widget, so AnnounceBoardChanges finds a table only while Qt holds one for that board.
    static QHash<const QWidget*, BoardTableAccessible*> tables;
    return tables;
}

// One cell of the board table; it lives as long as the table's interface.
class BoardCellAccessible final : public QAccessibleInterface,
                                  public QAccessibleTableCellInterface {
public:
    // The cell borrows its table by reference; the table deletes every cell it registered in its
    // own destructor, so a cell never outlives it.
    BoardCellAccessible(BoardTableAccessible& table, int row, int column)
        : m_table(table), m_row(row), m_column(column) {}

    bool isValid() const override;
    // A cell has no QObject of its own; Qt reaches it through the id the table registered for it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    // The owning table; all words, geometry and selection are asked of it, so the cell stores only
    // its position.
    BoardTableAccessible& m_table;
    int m_row;     // 0-based
    int m_column;  // 0-based
};

// The board: a table "Plansza" over the board picture.
class BoardTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // Registers the table so that AnnounceBoardChanges can reach it.
    explicit BoardTableAccessible(QWidget* board)
        : QAccessibleWidget(board, QAccessible::Table), m_board(board) {
        TablesRead().insert(board, this);
    }

    // The cells were registered lazily by cell(); a zero id is a slot never asked for.
    ~BoardTableAccessible() override {
        // By the board's address: the board may be gone already.
        TablesRead().remove(m_board);
        for (QAccessible::Id id : m_cellIds) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    const GameState* game() const { return StateOf(widget()); }

    // Falls back to MinFieldCount when the board is not in the main window, so columnCount stays
    // positive and childOf never divides by zero.
    int fieldCount() const {
        const GameState* game = this->game();
        return game != nullptr ? game->settings.fieldCount : MinFieldCount;
    }

    // The cursor's cell (0-based row and column) while a game runs; -1 without one.
    int cursorIndex() const {
        const GameState* game = this->game();
        if (game == nullptr || !game->inProgress || game->currentRow < 1) {
            return -1;
        }
        const int field = std::clamp(game->currentField, 1, game->settings.fieldCount);
        return (game->currentRow - 1) * columnCount() + field - 1;
    }

    // BoardCellWords counts rows and columns from 1, the table from 0; without a game state every
    // cell reads empty.
    QString cellWords(int row, int column) const {
        const GameState* game = this->game();
        return game != nullptr ? Words(BoardCellWords(*game, row + 1, column + 1)) : QString();
    }

    // A field column is one peg square; the markers column starts at the first scoring field and
    // spans fields-1 pitches plus one square, e.g. 3*FieldPitch+FieldSize for 4 fields. The result
    // is in screen coordinates, as accessibility rectangles are.
    QRect cellRect(int row, int column) const {
        const int fields = fieldCount();
        const QRect local =
            column < fields
                ? QRect(AttemptFieldLeft(fields, column + 1), RowTop(row + 1), FieldSize, FieldSize)
                : QRect(ScoringFieldLeft(1), RowTop(row + 1), FieldPitch * (fields - 1) + FieldSize,
                        FieldSize);
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }

    // Creates and registers the cell on first request and hands out the same interface after that.
    // Columns beyond the current columnCount return null although their slots exist.
    QAccessibleInterface* cell(int row, int column) const {
        if (row < 0 || row >= MaxAttemptRows || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        QAccessible::Id& id = m_cellIds[static_cast<std::size_t>(row * MaxColumns + column)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new BoardCellAccessible(const_cast<BoardTableAccessible&>(*this), row, column));
        }
        return QAccessible::accessibleInterface(id);
    }

    // Sends the events of every change since the last call.
    void announce() {
        // A snapshot of every cell's words in row-major order, so index i is also child index i.
        std::vector<QString> spoken;
        spoken.reserve(static_cast<std::size_t>(MaxAttemptRows * columnCount()));
        for (int row = 0; row < MaxAttemptRows; ++row) {
            for (int column = 0; column < columnCount(); ++column) {
                spoken.push_back(cellWords(row, column));
            }
        }
        // Also taken on the first call, when m_spoken is still empty: the whole table is reset
        // instead of one event per cell.
        if (spoken.size() != m_spoken.size()) {
            // Another number of fields: the table has other columns.
            QAccessibleTableModelChangeEvent reset(widget(),
                                                   QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
        } else {
            // Only cells whose words differ from the last snapshot get a NameChanged event.
            for (std::size_t i = 0; i < spoken.size(); ++i) {
                if (spoken[i] != m_spoken[i]) {
                    QAccessibleEvent changed(childOf(static_cast<int>(i)),
                                             QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&changed);
                }
            }
        }
        m_spoken = std::move(spoken);
        const int cursor = cursorIndex();
        // Focus and selection are sent only when the cursor reaches a new cell; with no game
        // running (-1) nothing is sent, but m_cursor is still reset so the next game's first cell
        // is announced.
        if (cursor != m_cursor && cursor >= 0) {
            QAccessibleInterface* focused = childOf(cursor);
            QAccessibleEvent focus(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            QAccessibleEvent selection(focused, QAccessible::Selection);
            QAccessible::updateAccessibility(&selection);
        }
        m_cursor = cursor;
    }

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Plansza") : QAccessibleWidget::text(t);
    }
    int childCount() const override { return MaxAttemptRows * columnCount(); }
    QAccessibleInterface* child(int index) const override { return childOf(index); }
    // Accepts only cells of this table; the index is the inverse of childOf.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const QAccessibleTableCellInterface*>(child);
        if (cell == nullptr || cell->table() != this) {
            return -1;
        }
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* focusChild() const override {
        const int cursor = cursorIndex();
        return cursor >= 0 ? childOf(cursor) : nullptr;
    }
    // A linear search over the cells' screen rectangles; hitting a cell registers it if it was not
    // yet.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 0; row < MaxAttemptRows; ++row) {
            for (int column = 0; column < columnCount(); ++column) {
                if (cellRect(row, column).contains(x, y)) {
                    return cell(row, column);
                }
            }
        }
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return cell(row, column); }
    // The cursor's cell is the only one ever selected.
    int selectedCellCount() const override { return cursorIndex() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const int cursor = cursorIndex();
        return cursor >= 0 ? QList<QAccessibleInterface*>{childOf(cursor)}
                           : QList<QAccessibleInterface*>{};
    }
    // Columns are "Pole 1" to "Pole n" for the fields; the last column is the markers'.
    QString columnDescription(int column) const override {
        return column < fieldCount() ? QStringLiteral("Pole %1").arg(column + 1)
                                     : QStringLiteral("Znaczniki");
    }
    QString rowDescription(int row) const override {
        return QStringLiteral("Rząd %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    // One column per field plus the markers column.
    int columnCount() const override { return fieldCount() + 1; }
    int rowCount() const override { return MaxAttemptRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The cursor moves by playing, not by the screen reader.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // For example 5 columns and index 11 give row 2, column 1. Negative indices give null; indices
    // past the last row are refused by cell().
    QAccessibleInterface* childOf(int index) const {
        const int columns = columnCount();
        return index < 0 ? nullptr : cell(index / columns, index % columns);
    }

    const QWidget* m_board;
    // Zero marks a cell not registered yet; mutable because the const accessors register cells on
    // demand.
    mutable std::array<QAccessible::Id, MaxAttemptRows * MaxColumns> m_cellIds{};
    // The words sent with the last announce; empty until the first one.
    std::vector<QString> m_spoken;
    // The cursor index sent with the last announce; -1 before any.
    int m_cursor = -1;
};

// A cell outside the current columns, left from a game with more fields, reports itself invalid
// while its registration stays.
bool BoardCellAccessible::isValid() const {
    return m_table.isValid() && m_column < m_table.columnCount();
}

QWindow* BoardCellAccessible::window() const {
    return m_table.window();
}

QAccessibleInterface* BoardCellAccessible::parent() const {
    return &m_table;
}

QAccessibleInterface* BoardCellAccessible::table() const {
    return &m_table;
}

QString BoardCellAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? m_table.cellWords(m_row, m_column) : QString();
}

QRect BoardCellAccessible::rect() const {
    return m_table.cellRect(m_row, m_column);
}

// The same row-major index as cursorIndex computes.
bool BoardCellAccessible::isSelected() const {
    return m_table.cursorIndex() == m_row * m_table.columnCount() + m_column;
}

// Every cell can be focused and selected; only the cursor's cell is both at once, and visibility
// follows the board.
QAccessible::State BoardCellAccessible::state() const {
    QAccessible::State s;
    s.selectable = true;
    s.focusable = true;
    s.invisible = m_table.state().invisible;
    if (isSelected()) {
        s.selected = true;
        s.focused = true;
    }
    return s;
}

class PaletteAccessible;

// One ball of the palette: a push button named "<n> <colour>".
class PaletteBallAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // `colour` counts from 1, as the keyboard digits do.
    PaletteBallAccessible(PaletteAccessible& palette, int colour)
        : m_palette(palette), m_colour(colour) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Words(PegWords(m_colour)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // The press action is the ball's one action.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override {
        // The digit that places the colour from the keyboard.
        return actionName == pressAction() ? QStringList{QString::number(m_colour)} : QStringList{};
    }

private:
    PaletteAccessible& m_palette;
    int m_colour;
};

// The palette strip: a tool bar of one button per colour in play.
class PaletteAccessible final : public QAccessibleWidget {
public:
    // One button per colour of the running game's settings.
    explicit PaletteAccessible(QWidget* palette)
        : QAccessibleWidget(palette, QAccessible::ToolBar) {}

    // Balls are registered lazily by child(); zero ids were never asked for.
    ~PaletteAccessible() override {
        for (QAccessible::Id id : m_ballIds) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    // Zero without a game state, so the palette then shows no buttons.
    int colourCount() const {
        const GameState* game = StateOf(widget());
        return game != nullptr ? game->settings.colourCount : 0;
    }

    // The centre of colour `colour`'s ball in the palette's own coordinates.
    QPoint ballCentre(int colour) const {
        // Each colour has one pitch-wide slot after the zone start; the ball sits in the slot's
        // middle, e.g. colour 3 at start + 2*PalettePitch + PalettePitch/2, and halfway down the
        // strip.
        return {PaletteZoneStart(colourCount()) + PalettePitch * (colour - 1) + PalettePitch / 2,
                PaletteHeight / 2};
    }

    QPoint toGlobal(QPoint local) const { return widget()->mapToGlobal(local); }

    // A left press on the ball, as the mouse gives it; queued like a real click.
    void press(int colour) {
        // Colours beyond those in play are ignored.
        if (colour > colourCount()) {
            return;
        }
        // The factory creates this interface only for SkinControl widgets; the QPointer lets the
        // queued call notice a widget destroyed in the meantime.
        QPointer<SkinControl> palette = static_cast<SkinControl*>(widget());
        const QPoint at = ballCentre(colour);
        const QPointF global = palette->mapToGlobal(QPointF(at));
        // Queued, so doAction returns before the game reacts; a press and a release at the same
        // point are what the palette receives from a real click.
        QMetaObject::invokeMethod(
            palette,
            [palette, at, global] {
                if (palette) {
                    emit palette->mouseDown(Qt::LeftButton, at, global);
                    emit palette->mouseUp(Qt::LeftButton, at, global);
                }
            },
            Qt::QueuedConnection);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Paleta") : QAccessibleWidget::text(t);
    }
    int childCount() const override { return colourCount(); }
    // Child index 0 is colour 1; the ball is registered on first request.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= colourCount()) {
            return nullptr;
        }
        QAccessible::Id& id = m_ballIds[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(
                new PaletteBallAccessible(const_cast<PaletteAccessible&>(*this), index + 1));
        }
        return QAccessible::accessibleInterface(id);
    }
    // Only balls already registered can match; any other interface gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < colourCount(); ++i) {
            if (m_ballIds[static_cast<std::size_t>(i)] != 0 &&
                QAccessible::accessibleInterface(m_ballIds[static_cast<std::size_t>(i)]) == child) {
                return i;
            }
        }
        return -1;
    }
    // Asks child(), so every ball up to the colour count gets registered while searching.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < colourCount(); ++i) {
            QAccessibleInterface* ball = child(i);
            if (ball->rect().contains(x, y)) {
                return ball;
            }
        }
        return nullptr;
    }

private:
    // One id slot per possible colour; zero means not registered.
    mutable std::array<QAccessible::Id, MaxColourCount> m_ballIds{};
};

bool PaletteBallAccessible::isValid() const {
    // A ball beyond the current colour count, left from a game with more colours, reports itself
    // invalid.
    return m_palette.isValid() && m_colour <= m_palette.colourCount();
}

QWindow* PaletteBallAccessible::window() const {
    return m_palette.window();
}

QAccessibleInterface* PaletteBallAccessible::parent() const {
    return &m_palette;
}

QRect PaletteBallAccessible::rect() const {
    // A PegSize square around the ball's centre, then moved to screen coordinates.
    const QPoint centre = m_palette.ballCentre(m_colour);
    const QRect local(centre.x() - PegSize / 2, centre.y() - PegSize / 2, PegSize, PegSize);
    return QRect(m_palette.toGlobal(local.topLeft()), local.size());
}

QAccessible::State PaletteBallAccessible::state() const {
    QAccessible::State s;
    // Only visibility is reported, taken from the palette.
    s.invisible = m_palette.state().invisible;
    return s;
}

void PaletteBallAccessible::doAction(const QString& actionName) {
    // Names other than the press action do nothing.
    if (actionName == pressAction()) {
        m_palette.press(m_colour);
    }
}

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Only skinned controls inside the main window are claimed; returning null lets the next
    // factory try.
    if (className != QLatin1String("SkinControl") || widget == nullptr ||
        qobject_cast<TFGlowny*>(widget->window()) == nullptr) {
        return nullptr;
    }
    // The board picture and the palette are told apart by object name.
    if (widget->objectName() == QLatin1String("ImKolory")) {
        return new BoardTableAccessible(widget);
    }
    if (widget->objectName() == QLatin1String("ImKulki")) {
        return new PaletteAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
    // The function-local static runs the lambda once, so later calls install nothing again.
    static const bool installed = [] {
        InstallSkinAccessibility();
        // Installed after the skinned windows' factory, so asked before it.
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceBoardChanges(QWidget& board) {
    // A board whose interface Qt never asked for has no entry, so nothing is computed or sent.
    BoardTableAccessible* table = TablesRead().value(&board, nullptr);
    if (table != nullptr) {
        table->announce();
    }
}
