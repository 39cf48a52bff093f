/*
 * Wraps the update-required view in a titled pane and moves the ownership of its model into Qt's
 * parent tree.
 */
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredViewController.h"

#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredModel.h"
#include "Lumora/UI/MainWindow/UpdateRequired/UpdateRequiredView.h"
#include "LumoraCoreUI/Widgets/Navigation/NavigableRouter.h"

namespace Lumora {

namespace {

// The view keeps its model: both live as long as the screen.
UpdateRequiredView *updateRequiredContent(std::unique_ptr<UpdateRequiredModel> model,
                                          const MainWindowScreenServices &services)
{
    auto *view = new UpdateRequiredView(*model, services);
    // The parent takes over as the unique_ptr lets go, so the model is deleted once, as a child of
    // the view. Children go after the view's own destructor has run, which keeps the view's
    // reference valid until then.
    model.release()->setParent(view);
    return view;
}

} // namespace

UpdateRequiredViewController::UpdateRequiredViewController(std::shared_ptr<NavigableRouter> mainViewRouter,
                                                           std::unique_ptr<UpdateRequiredModel> model,
                                                           const MainWindowScreenServices &services, QWidget *parent)
    : TitledViewController(services.texts.updateRequiredTitle(), std::move(mainViewRouter),
                           updateRequiredContent(std::move(model), services), parent)
{
    setObjectName(QStringLiteral("UpdateRequiredViewController"));
}

UpdateRequiredView *UpdateRequiredViewController::updateRequiredView() const
{
    // The cast is unchecked and relies on the content view being the widget handed to the base
    // constructor.
    return static_cast<UpdateRequiredView *>(contentView());
}

} // namespace Lumora
