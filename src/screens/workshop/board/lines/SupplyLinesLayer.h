#pragma once

#include "screens/workshop/board/lines/LineRaster.h"
#include "screens/workshop/board/lines/PictureReach.h"
#include "ui/pictures/PixelItem.h"

#include <QColor>
#include <QImage>
#include <QPointer>

#include <vector>

Q_MOC_INCLUDE("screens/workshop/board/BoardContext.h")

namespace wrenfall {

class BoardContext;

/// All the supply lines of a board in one picture, which reaches some way beyond the view, so that a pan only moves
/// it. The picture is cut into tiles: a line that changes has only the tiles that it crosses drawn anew, and only
/// those are drawn again on the screen. All of it is drawn anew when the zoom settles and when the view comes to the
/// picture's edge. It stands in the board's world, whose units are the board's, with y down.
class SupplyLinesLayer : public wrenfall::PixelItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::BoardContext* board READ Board WRITE SetBoard NOTIFY boardChanged)
    /// The board's `LinesVersion`.
    Q_PROPERTY(int version READ Version WRITE SetVersion NOTIFY versionChanged)
    /// What the camera shows, in board units with y up.
    Q_PROPERTY(QRectF view READ View WRITE SetView NOTIFY viewChanged)
    /// The pale road under each line.
    Q_PROPERTY(QColor roadColor MEMBER roadColor NOTIFY roadColorChanged)

public:
    /// Board units.
    static constexpr double ROAD_WIDTH = 7;
    static constexpr double LINE_WIDTH = 3.5;
    /// Pixels.
    static constexpr int TILE = 256;

    explicit SupplyLinesLayer(QQuickItem* parent = nullptr);

    BoardContext* Board() const { return board; }
    void SetBoard(BoardContext* value);
    int Version() const { return version; }
    void SetVersion(int value);
    const QRectF& View() const { return view; }
    void SetView(const QRectF& value);
    /// Board units, y up.
    const QRectF& Reach() const { return reach.Reach(); }
    /// How many tiles have been drawn since the layer was made.
    int DrawnTiles() const { return drawnTiles; }

signals:
    void boardChanged();
    void versionChanged();
    void viewChanged();
    void roadColorChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    struct Tile {
        QRect Pixels;
        QImage Image;
        bool IsDirty = true;
        bool IsUploaded = false;
    };

    void Follow();
    /// Everything is drawn anew before the next frame.
    void RedrawAll();
    std::vector<LineRaster::Line> LinesNow(double scale) const;
    void DrawTile(Tile& tile);

    QPointer<BoardContext> board;
    int version = 0;
    QRectF view;
    QColor roadColor = Qt::white;
    PictureReach reach;

    /// Pixels per unit of the tiles drawn.
    double imageScale = 0;
    bool isLayoutDirty = true;
    bool areLinesDirty = true;
    bool isGridNew = true;
    std::vector<Tile> tiles;
    std::vector<LineRaster::Line> drawnLines;
    int drawnTiles = 0;
};

} // namespace wrenfall
