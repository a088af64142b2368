// The drawing-tool palette Tool ("画图工具"): a small grey window kept above the others with the 21 tool
// buttons in three columns, each a raised picture Up(i) and a pressed one dwn(i) over it. A thin layer
// over ToolPaletteState, which sets the program's current tool.
#pragma once

#include "drawtools/tool_palette.h"

#include <QWidget>
#include <array>

namespace drawtools {

// One picture button: its picture, a tooltip, and its press and release.
class PaletteButton : public QWidget {
    Q_OBJECT
public:
    PaletteButton(const QPixmap& picture, const QString& toolTip, QWidget* parent);
    QSize sizeHint() const override;

signals:
    void mouseDown();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

class Tool : public QWidget {
    Q_OBJECT
public:
    // `CurDrawTool` is the program's current tool; `mainWindow` (may be null) is the window the palette
    // places itself by and stays with.
    Tool(qint16& CurDrawTool, QWidget* mainWindow = nullptr);
    ~Tool() override;

    std::array<PaletteButton*, PaletteButtons> Up{};
    std::array<PaletteButton*, PaletteButtons> dwn{};

    // Lays the buttons out, sizes and places the window, every tool raised. Runs when the palette is
    // shown after it was closed (or for the first time); a palette hidden with the main window and shown
    // again keeps its tool.
    void Form_Load();
    void Up_MouseDown(int Index);
    void dwn_MouseUp(int Index);
    void show_dwn();
    // The palette goes: no tool. The main window's check mark follows through unloaded().
    void Form_Unload();

    const ToolPaletteState& state() const { return state_; }

signals:
    // The palette was closed (its close box, or closed by the main window).
    void unloaded();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showState();
    // The palette's place `at` (its outer size `outer`) moved below the main window's title, menus and
    // toolbar when it lies over them, and onto the screen.
    QPoint clearOfMainTitle(QPoint at, QSize outer) const;
    // The size the layout gives with the palette's own frame; its present size while it has none.
    QSize ownFrameSize() const;
    void fitOwnFrame();

    ToolPaletteState state_;
    QWidget* mainWindow_;
    QSize outer_, least_; // the layout's outer size; the inner size that shows every button
    bool loaded_ = false;
};

} // namespace drawtools
