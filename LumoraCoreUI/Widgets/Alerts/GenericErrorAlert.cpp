#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <QMessageBox>

namespace Lumora {

GenericErrorAlert::GenericErrorAlert(Binding<bool> isPresented, const LumoraLocalizable &texts, QWidget *host)
    : GenericErrorAlert(std::move(isPresented), texts.unexpectedErrorTeachingTipTitle(),
                        texts.unexpectedErrorTeachingTipContent(), host)
{
}

GenericErrorAlert::GenericErrorAlert(Binding<bool> isPresented, QString title, QString message, QWidget *host)
    : QObject(host), m_isPresented(std::move(isPresented)), m_title(std::move(title)), m_message(std::move(message)),
      m_host(host)
{
    refresh();
}

GenericErrorAlert::~GenericErrorAlert()
{
    if (m_box)
        m_box->deleteLater();
}

void GenericErrorAlert::refresh()
{
    const bool presented = m_isPresented.get();
    if (presented && !m_box) {
        m_box = new QMessageBox(m_icon, m_title, m_title, QMessageBox::Ok, m_host);
        m_box->setObjectName(QStringLiteral("genericErrorAlert"));
        m_box->setTextFormat(Qt::PlainText);
        m_box->setInformativeText(m_message);
        m_box->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_box, &QMessageBox::finished, this, [this] {
            m_box = nullptr;
            m_isPresented.set(false);
        });
        m_box->open();
    } else if (!presented && m_box) {
        QMessageBox *box = m_box;
        m_box = nullptr;
        box->close();
    }
}

} // namespace Lumora
