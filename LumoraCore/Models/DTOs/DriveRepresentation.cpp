/*
 * Forwards each question to whichever drive the variant holds. The generic lambdas compile only
 * while both structs offer the member under the same name and type.
 */
#include "LumoraCore/Models/DTOs/DriveRepresentation.h"

namespace Lumora {

qint32 DriveRepresentation::driveId() const
{
    return std::visit([](const auto &drive) { return drive.driveId; }, m_drive);
}

qint32 DriveRepresentation::accountId() const
{
    // The two kinds fill this differently: an available drive gives the account's cloud
    // identifier, a synchronised one whatever its builder supplied.
    return std::visit([](const auto &drive) { return drive.accountId; }, m_drive);
}

qint32 DriveRepresentation::userDbId() const
{
    return std::visit([](const auto &drive) { return drive.userDbId; }, m_drive);
}

QString DriveRepresentation::name() const
{
    return std::visit([](const auto &drive) { return drive.name; }, m_drive);
}

std::optional<HexColor> DriveRepresentation::color() const
{
    return std::visit([](const auto &drive) { return drive.color; }, m_drive);
}

DriveType DriveRepresentation::type() const
{
    return std::visit([](const auto &drive) { return drive.type(); }, m_drive);
}

size_t qHash(const DriveRepresentation &drive, size_t seed)
{
    // The held kind is not mixed in; equality still tells the two apart.
    return std::visit([seed](const auto &held) { return qHash(held, seed); }, drive.m_drive);
}

} // namespace Lumora
