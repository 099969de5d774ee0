#pragma once

namespace desktop {

/// Lets the picture catalogue paint the backdrop of every battle map from its layout.
void addMapPainters();

} // namespace desktop
