#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace Platform {
class Settings;
}

namespace Lumora {

// Where the maker's services live: https://<host> for each configured host name (the hosts/*
// keys of the settings). A missing or malformed host gives way to a neutral default that reaches
// no real service; analytics and error reporting have none, so nothing is sent unless it is
// configured.
class ServiceHosts {
public:
    virtual ~ServiceHosts() = default;

    virtual QUrl website() const = 0;
    virtual QUrl faq() const = 0;
    virtual QUrl downloadStorage() const = 0;
    // Empty when not configured.
    virtual QUrl analytics() const = 0;
    virtual QUrl webApplication() const = 0;
    virtual QUrl shop() const = 0;
    // Empty when not configured.
    virtual QString errorReportingDsn() const = 0;
};

// The hosts as the settings hold them at each call: a host changed in the settings is used by the
// next link built.
class SettingsServiceHosts final : public ServiceHosts {
public:
    explicit SettingsServiceHosts(std::shared_ptr<const Platform::Settings> settings);

    QUrl website() const override;
    QUrl faq() const override;
    QUrl downloadStorage() const override;
    QUrl analytics() const override;
    QUrl webApplication() const override;
    QUrl shop() const override;
    QString errorReportingDsn() const override;

private:
    std::shared_ptr<const Platform::Settings> m_settings;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::ServiceHosts, "ServiceHosts");
