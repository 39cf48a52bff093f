#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace Lumora {

// Shows an error's alert over a host widget whenever the error changes to a present value
// unequal to the last one, and hides it when the error goes away. Dismissing the alert never
// changes the error. A value already there at construction shows nothing.
template <class E>
class ErrorAlert {
public:
    using Describe = std::function<QString(const E &)>;

    ErrorAlert(QWidget *host, Describe describe, std::optional<E> initial = std::nullopt)
        : m_host(host), m_describe(std::move(describe)), m_error(std::move(initial))
    {
    }
    ErrorAlert(const ErrorAlert &) = delete;
    ErrorAlert &operator=(const ErrorAlert &) = delete;
    ~ErrorAlert()
    {
        if (m_box)
            m_box->deleteLater();
    }

    void setError(std::optional<E> error)
    {
        if (error == m_error)
            return;
        m_error = std::move(error);
        if (m_error)
            present(m_describe(*m_error));
        else
            dismiss();
    }

    const std::optional<E> &error() const { return m_error; }
    bool isShowingAlert() const { return m_box && m_box->isVisible(); }
    QMessageBox *alert() const { return m_box; }

private:
    void present(const QString &title)
    {
        dismiss();
        m_box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::Ok, m_host);
        m_box->setObjectName(QStringLiteral("errorAlert"));
        m_box->setTextFormat(Qt::PlainText);
        m_box->setAttribute(Qt::WA_DeleteOnClose);
        m_box->open();
    }

    void dismiss()
    {
        if (m_box)
            m_box->close();
        m_box = nullptr;
    }

    QPointer<QWidget> m_host;
    Describe m_describe;
    std::optional<E> m_error;
    QPointer<QMessageBox> m_box;
};

} // namespace Lumora
