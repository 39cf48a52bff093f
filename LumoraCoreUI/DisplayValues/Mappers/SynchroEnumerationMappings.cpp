// The engine's synchronisation and activity enumerations into their display forms. The report
// texts are fixed as written, including the display type names they spell differently.
#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueTable.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UINodeType.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroDirection.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroFileInstruction.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroFileStatus.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroStatus.h"

namespace Lumora {

namespace {

using Status = UISynchroStatus;
// The position of an entry is the engine's raw value, so the order of the list is the mapping: raw
// 3 gives idle and raw 8 gives error. Raw 0 gives absent without a report, 9 reports the first
// text, and 10 or -1 the second. An entry left out at the end would still compile and turn its
// value silently into absent.
const EngineValueTable<UISynchroStatus, 9> kSyncStatuses{
    {std::nullopt, Status::starting, Status::running, Status::idle, Status::pauseAsked, Status::paused,
     Status::stopAsked, Status::stopped, Status::error},
    "UISynchroStatus init received SyncStatus.EnumEnd case",
    "Unhandled LMC.SyncStatus case",
};

// Raw 1 is a file and raw 2 a directory. The table size doubles as the end marker, so raw 3 gets
// the first text; adding an entry must raise the size with it.
const EngineValueTable<UINodeType, 3> kNodeTypes{
    {std::nullopt, UINodeType::file, UINodeType::directory},
    "UINodeType init received LMC.NodeType.EnumEnd case",
    "Unhandled LMC.NodeType case",
};

// Raw 1 gives up and raw 2 gives down; swapping the two entries would reverse each direction shown
// without any report.
const EngineValueTable<UISynchroDirection, 3> kDirections{
    {std::nullopt, UISynchroDirection::up, UISynchroDirection::down},
    "UISyncDirection init received LMC.SyncDirection.EnumEnd case",
    "Unhandled LMC.SyncDirection case",
};

using FileStatus = UISynchroFileStatus;
// Several engine values share a display case: raw 1, 3 and 4 all become error, so the engine's
// value cannot be recovered from the result. Raw 2 is done, 5 idle and 6 syncing.
const EngineValueTable<UISynchroFileStatus, 7> kFileStatuses{
    {std::nullopt, FileStatus::error, FileStatus::done, FileStatus::error, FileStatus::error, FileStatus::idle,
     FileStatus::syncing},
    "UISyncFileStatus init received LMC.SyncFileStatus.EnumEnd case",
    "Unhandled LMC.SyncFileStatus case",
};

using Instruction = UISynchroFileInstruction;
// Raw 1 and 2 both become update, which shifts the rest by one: 3 is remove, 4 move, 5 get, 6 put
// and 7 ignore.
const EngineValueTable<UISynchroFileInstruction, 8> kInstructions{
    {std::nullopt, Instruction::update, Instruction::update, Instruction::remove, Instruction::move, Instruction::get,
     Instruction::put, Instruction::ignore},
    "UISynchroFileInstruction init received LMC.SyncFileInstruction.EnumEnd case",
    "Unhandled LMC.SyncFileInstruction case",
};

} // namespace

// An absent result covers both the silent raw 0 and the reported values, so callers cannot tell
// the two apart.
std::optional<UISynchroStatus> UISynchroStatus::fromSyncStatus(LMC::SyncStatus syncStatus,
                                                               QuorvantixDI::SimpleResolvable &container)
{
    return kSyncStatuses.map(rawValue(syncStatus), container);
}

std::optional<UINodeType> UINodeType::fromSynchroNodeType(LMC::NodeType synchroNodeType,
                                                          QuorvantixDI::SimpleResolvable &container)
{
    return kNodeTypes.map(rawValue(synchroNodeType), container);
}

std::optional<UISynchroDirection> UISynchroDirection::fromSyncDirection(LMC::SyncDirection syncDirection,
                                                                        QuorvantixDI::SimpleResolvable &container)
{
    return kDirections.map(rawValue(syncDirection), container);
}

std::optional<UISynchroFileStatus> UISynchroFileStatus::fromSyncFileStatus(LMC::SyncFileStatus syncFileStatus,
                                                                           QuorvantixDI::SimpleResolvable &container)
{
    return kFileStatuses.map(rawValue(syncFileStatus), container);
}

// Raw 8 is absent with the end-marker text, while raw 0 is absent with no report.
std::optional<UISynchroFileInstruction>
UISynchroFileInstruction::fromSyncFileInstruction(LMC::SyncFileInstruction syncFileInstruction,
                                                  QuorvantixDI::SimpleResolvable &container)
{
    return kInstructions.map(rawValue(syncFileInstruction), container);
}

} // namespace Lumora
