// The widget that shows a raster picture: the persistent image with the transient layer over it, and the
// mouse reported in the picture's user units. The picture draws at the device pixel ratio of the screen the
// widget is on.
#pragma once

#include "platform/raster_picture.h"

#include <QWidget>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    RasterPicture& picture() { return picture_; }
    const RasterPicture& picture() const { return picture_; }

    // Mouse buttons as the programs number them: 1 left, 2 right, 4 middle.
    static int buttonCode(Qt::MouseButtons buttons);
    // Shift state: 1 shift, 2 control, 4 alt.
    static int shiftCode(Qt::KeyboardModifiers modifiers);

signals:
    // Down and up carry the button that changed; a move carries every button held.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    // The picture now has the widget's size; its user scale is kept.
    void resized();
    // The window went to a screen of another device pixel ratio: the picture has its images at the new
    // ratio, showing the old drawing stretched until its owner draws it again. Sent once the event that
    // brought the change has been handled.
    void pixelRatioChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void repaintChanges();
    // Takes the screen's ratio when it changed, and tells the owner.
    void followScreenRatio();
    RasterPicture picture_;
    double screenRatio_ = 1; // the ratio last taken from the screen
};

} // namespace platform
