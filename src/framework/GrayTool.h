#pragma once

#include "app/Engine.h"

/// Turns a sprite or an image view grey, white, red or blue, and back. Other nodes and null are ignored.
/// Switching any effect off gives the node its own colours again.
class GrayTool {
public:
    static void setGray(Node* node, bool on) { apply(node, ColorMode::Grey, on); }
    static void setWhite(Node* node, bool on) { apply(node, ColorMode::White, on); }
    static void setRed(Node* node, bool on) { apply(node, ColorMode::Red, on); }
    static void setBlue(Node* node, bool on) { apply(node, ColorMode::Blue, on); }
    static void setGrayForImageView(ImageView* view, bool on) { setGray(view, on); }

private:
    static void apply(Node* node, ColorMode mode, bool on);
};
