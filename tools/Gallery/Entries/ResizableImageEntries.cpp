/*
 * Registers one picture: an image view that is given a large avatar but a small preferred
 * rectangle.
 */
#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"
#include "LumoraCoreUI/Widgets/Images/ResizableImageView.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

void addResizableImageEntries(GalleryRegistry &registry)
{
    // The sample avatar, rendered at 32 points into a wider view: cropped to its shape.
    registry.add({QStringLiteral("resizable-image"), QStringLiteral("avatar"), QSize(96, 64), [](WidgetDemoServices &) {
                      // Asks for 512 by 512 where the view prefers 32 by 32, so there are pixels
                      // to spare even at a backing scale of 2, which needs 64.
                      const QImage avatar = Lumora::PreviewHelper::userImage().pixmap(QSize(512, 512)).toImage();
                      auto *view = new Lumora::ResizableImageView(
                          QImage(), Lumora::ResizableImageView::screenBackingScale(), nullptr);
                      view->setPreferredRect(QRectF(0, 0, 32, 32));
                      view->setImage(avatar);
                      return view;
                  }});
}

} // namespace Gallery
