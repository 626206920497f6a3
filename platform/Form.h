#pragma once

#include "platform/Colors.h"
#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/Messages.h"

#include <QWidget>

#include <string>

class TPopupMenu;
class TSpeedButton;

enum class TBorderStyle { bsSingle, bsToolWindow };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDesigned, poScreenCenter };

struct TBorderIcons {
    bool SystemMenu = true;
    bool Minimize = true;
    bool Maximize = true;
};

// Modifier keys held with a key.
struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
};

// Key codes the windows look at in their key-down handlers.
constexpr int VK_ESCAPE = 27;
constexpr int VK_F1 = 112;

// A top-level window of fixed client size. Its events arrive at the protected handlers,
// each run through Dispatch so that a failure shows the error box.
class TForm : public QWidget, public TComponent {
public:
    explicit TForm(TComponent* owner);

    // Ends the loading of the layout (each component's Loaded), then the creation handler.
    void AfterConstruction();

    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetClientSize(int width, int height);
    // Keeps the window's top-left corner and width.
    void SetClientHeight(int height);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetBorderStyle(TBorderStyle style);
    void SetBorderIcons(TBorderIcons icons);
    void SetFormStyle(TFormStyle style);
    void SetPosition(TPosition position) { Position = position; }
    void SetColor(TColor color);
    TColor Color() const { return FormColor; }
    TFont Font;

    void SetPopupMenu(TPopupMenu* menu) { PopupMenu = menu; }
    TPopupMenu* PopupMenu = nullptr;

    void Show();
    void Hide() { QWidget::hide(); }

    // Default handling of a message posted to this window that nobody handled first: the
    // standard commands of the window menu do what they say.
    virtual void WndProc(TMessage& message);

protected:
    virtual void DoCreate() {}
    virtual void DoPaint(QPainter&) {}
    virtual void DoKeyDown(int& key, TShiftState shift);
    virtual void DoKeyPress(char& key);
    virtual void DoMouseWheelDown(bool& handled);
    virtual void DoMouseWheelUp(bool& handled);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void UpdateWindowFlags();
    // The visible, enabled speed button whose caption letter is key, if any.
    TSpeedButton* ButtonForCaptionLetter(char key) const;

    TBorderStyle BorderStyle = TBorderStyle::bsSingle;
    TBorderIcons BorderIcons;
    TFormStyle FormStyle = TFormStyle::fsNormal;
    TPosition Position = TPosition::poDesigned;
    TColor FormColor = clBtnFace;
    bool ShownBefore = false;
    int WheelRotation = 0;
};
