/*
 * Builds the form section for the local folder and keeps its widgets in step with
 * SynchroFolderSelectionModel, which holds the state. A button press or the folder picker's answer
 * goes to the model; the model emits changed or genericErrorChanged, and refresh or the alert then
 * reads the model again. No handler here writes a result straight into a widget. The model's work
 * starts with the first show of the section, not with its construction.
 */
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderSelectionSection.h"

#include "Lumora/UI/SynchroConfiguration/Components/SectionTitle.h"
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderSelectionModel.h"
#include "Lumora/UI/SynchroConfiguration/Components/SynchroFolderTypeLabel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppControlSize.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Forms/FolderDialog.h"
#include "LumoraCoreUI/Widgets/Labels/LabelContainerView.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace Lumora {

namespace {

constexpr int kLocationSectionSpacing = 16;

// The location, cut in the middle to the width it gets; the whole path is its tooltip.
class LocationPathLabel : public RedactableLabel {
public:
    explicit LocationPathLabel(QWidget *parent) : RedactableLabel(parent)
    {
        // A folder name may hold characters such as <b>; plain text shows them as they are and
        // does not read them as markup.
        setTextFormat(Qt::PlainText);
        // The text's own width must not count in the layout: elide rewrites the text on each
        // resize, and a long path would otherwise push the form wider.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setMinimumWidth(0);
    }

    const QString &fullText() const { return m_full; }
    void setFullText(const QString &text)
    {
        m_full = text;
        elide();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        RedactableLabel::resizeEvent(event);
        elide();
    }

private:
    // Cuts from m_full and not from the text on show, so widening the label brings back what an
    // earlier cut removed. The clamp keeps the width at 0 or more when the margins leave no room.
    void elide() { setText(fontMetrics().elidedText(m_full, Qt::ElideMiddle, std::max(0, contentsRect().width()))); }

    QString m_full;
};

} // namespace

// Members are initialised in the order the class declares them, so m_customText must stay declared
// above m_typeLabel, which reads it here. The badge's first text is provisional: refresh at the
// end of the constructor picks the right one.
SynchroFolderSelectionSection::SynchroFolderSelectionSection(SynchroConfiguration configuration,
                                                             SynchroConfigurationFlowViewModel &flow,
                                                             const LumoraLocalizable &texts,
                                                             QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : FormSection(parent), m_model(new SynchroFolderSelectionModel(std::move(configuration), flow, container, this)),
      m_defaultText(texts.syncFolderDefaultLocation()), m_customText(texts.syncFolderCustomLocation()),
      m_typeLabel(new SynchroFolderTypeLabel(m_customText, this)), m_path(new LocationPathLabel(this)),
      m_changeFolder(new BorderedProminentButton(texts.buttonChangeFolder(), this)),
      m_returnToDefault(new QPushButton(texts.buttonReturnToDefaultFolder(), this)),
      m_tip(plainLabel(texts.onboardingAdvancedSettingsDriveCustomizeLocationTip(), Font::Tokens::subheadline(), this))
{
    setObjectName(QStringLiteral("SynchroFolderSelectionSection"));
    rows()->setSpacing(kLocationSectionSpacing);
    rows()->addWidget(
        makeSectionTitle(texts.labelSyncLocation(), texts.onboardingAdvancedSettingsDriveCustomizeLocation(), this));

    auto *locationRow = new QHBoxLayout;
    m_path->setObjectName(QStringLiteral("synchroLocationPath"));
    m_path->setFont(Font::Tokens::subheadline());
    setForeground(m_path, ColorToken::textTertiary);
    locationRow->addWidget(m_typeLabel, 0, Qt::AlignVCenter);
    // The stretch of 1 hands the path all the spare width of the row. It needs this, as its size
    // policy and its minimum of 0 ask for none.
    locationRow->addWidget(m_path, 1, Qt::AlignVCenter);
    rows()->addLayout(locationRow);

    auto *buttonRow = new QHBoxLayout;
    m_changeFolder->setObjectName(QStringLiteral("buttonChangeFolder"));
    m_changeFolder->setAccessibleName(texts.buttonChangeFolder());
    m_returnToDefault->setObjectName(QStringLiteral("buttonReturnToDefaultFolder"));
    m_returnToDefault->setAccessibleName(texts.buttonReturnToDefaultFolder());
    // Side by side in one height, whatever style draws each.
    buttonRow->setSpacing(AppControlSize::buttonSpacing);
    for (QPushButton *button : {m_changeFolder, m_returnToDefault}) {
        button->setFixedHeight(AppControlSize::buttonHeight);
        buttonRow->addWidget(button, 0, Qt::AlignVCenter);
    }
    // Takes the width left over, so the buttons stay together at the start of the row, also when
    // the return button is hidden.
    buttonRow->addStretch(1);
    rows()->addLayout(buttonRow);

    m_tip->setObjectName(QStringLiteral("locationTip"));
    m_tip->setWordWrap(true);
    rows()->addWidget(m_tip);

    // The alert keeps no flag of its own: it reads and writes the model's through this binding. It
    // has to exist before the genericErrorChanged connection below can fire, since that handler
    // dereferences m_alert.
    m_alert =
        std::make_unique<GenericErrorAlert>(Binding<bool>(
                                                m_model, [this] { return m_model->isShowingGenericError(); },
                                                [this](const bool &value) { m_model->setShowingGenericError(value); }),
                                            texts, this);

    connect(m_changeFolder, &QPushButton::clicked, this, &SynchroFolderSelectionSection::changeFolder);
    connect(m_returnToDefault, &QPushButton::clicked, m_model, &SynchroFolderSelectionModel::returnToDefaultFolder);
    connect(m_model, &SynchroFolderSelectionModel::changed, this, &SynchroFolderSelectionSection::refresh);
    connect(m_model, &SynchroFolderSelectionModel::genericErrorChanged, this, [this] { m_alert->refresh(); });
    // The connections report later changes only, so the model's initial state has to be fetched
    // once by hand.
    refresh();
}

// Defined here because the header only forward-declares GenericErrorAlert, and the unique_ptr
// needs the complete type to delete it.
SynchroFolderSelectionSection::~SynchroFolderSelectionSection() = default;

void SynchroFolderSelectionSection::showEvent(QShowEvent *event)
{
    FormSection::showEvent(event);
    // Qt sends a show event each time the section is shown again, for instance after it was
    // hidden. The flag lets only the first one reach appear.
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    m_model->appear();
}

void SynchroFolderSelectionSection::refresh()
{
    const bool loading = m_model->isLoading();
    // With no location yet the path is an empty string, so the optional is not dereferenced.
    const QString path = m_model->synchroLocation() ? m_model->synchroLocation()->toLocalFile() : QString();
    m_typeLabel->setText(m_model->isDefaultLocation() ? m_defaultText : m_customText);
    // The text is set even while redacted, because the badge takes its width from it.
    m_typeLabel->setRedacted(loading);
    // The cast holds because the constructor creates m_path as a LocationPathLabel; the header
    // knows only the base class.
    auto *pathLabel = static_cast<LocationPathLabel *>(m_path);
    pathLabel->setFullText(loading ? QString::fromLatin1(kLoadingPathPlaceholder) : path);
    pathLabel->setRedacted(loading);
    pathLabel->setToolTip(plainToolTip(path));
    m_returnToDefault->setVisible(!m_model->isDefaultLocation());
    setForeground(m_tip, m_model->driveLocationTipColor());
}

void SynchroFolderSelectionSection::changeFolder()
{
    m_model->changeFolderPressed();
    // The QPointer turns null once the dialog is deleted. Until then another press still reaches
    // the model but opens no second dialog.
    if (m_folderPicker)
        return;
    // A cancelled picker changes nothing.
    m_folderPicker =
        openFolderDialog(this, QStringLiteral("folderPicker"), [model = QPointer(m_model)](const QUrl &url) {
            if (model)
                model->handleSelectedDirectory(url);
        });
}

} // namespace Lumora
