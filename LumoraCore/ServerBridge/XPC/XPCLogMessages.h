/*
 * Holds the log texts as inline constexpr arrays, so files that include them share one definition
 * and nothing runs at start-up. Some are whole lines, others are heads or tails that the caller
 * joins with values. Because a few contain characters outside ASCII, they have to be decoded as
 * UTF-8, as sendQueryAsync does with QString::fromUtf8.
 */
#pragma once

// The exact texts the engine connection writes to the XPC log. Messages ending in a space or
// a colon take their value (an error, a name, a count) right after.
namespace Lumora::XPCLog {

// Connection manager: start-up and the agent link.
inline constexpr char kMalformedInfo[] = "Malformed info.plist, missing LoginItemAgentMachName";
inline constexpr char kMachName[] = "[LM] mach name: ";
inline constexpr char kInitialConnection[] = "[LM] initial connection to login item agent";
// The agent answered and only the engine's registration is pending, so this is kept apart from the
// failure text below.
inline constexpr char kWaitingForServerRegistration[] =
    "[LM] Login item agent reachable; waiting for server registration";
// Ends in a space without a colon, so the error's text follows FAILED directly.
inline constexpr char kInitialConnectFailed[] = "[LM] initial connectToLoginAgent FAILED ";
inline constexpr char kAlreadyConnectedToAgent[] = "[LM] Already connected to item agent";
inline constexpr char kInitializeAgentConnection[] = "[LM] Initialize connection with login item agent";
inline constexpr char kSetAgentExportedInterface[] = "[LM] Set exported interface for connection with login agent";
inline constexpr char kSetAgentRemoteInterface[] = "[LM] Set remote object interface for connection with login agent";
inline constexpr char kSetAgentHandlers[] = "[LM] Set connection handlers for connection with login item agent";
inline constexpr char kResumeAgentConnection[] = "[LM] Resume connection with login item agent";
inline constexpr char kGetServerGuiEndpoint[] = "[LM] Get server gui endpoint from login item agent";
inline constexpr char kFailedToGetServerGuiEndpoint[] = "[LM] Failed to get server gui endpoint: ";
inline constexpr char kServerGuiEndpointReceived[] = "[LM] Server gui endpoint received: ";
// A complete line without a value, unlike kFailedToGetServerGuiEndpoint, which expects an error
// after its colon.
inline constexpr char kServerEndpointNotRegistered[] = "[LM] Server endpoint not registered yet";

// Connection manager and engine session: the engine link and the cache initialisation.
inline constexpr char kAlreadyConnectedToApp[] = "[LM] Already connected to app";
inline constexpr char kSetupAppConnection[] = "[LM] Setup connection with app";
inline constexpr char kSetServerToGuiInterface[] = "[LM] Set server -> gui interface";
inline constexpr char kSetGuiToServerInterface[] = "[LM] Set gui -> server interface";
inline constexpr char kSetupAppHandlers[] = "[LM] Setup connection handlers for connection with app";
inline constexpr char kCacheInitializationStarted[] = "[LM] Client cache initialization started";
// Complete as it stands, but kFailureCause can be appended because that tail brings its own
// leading space, giving "clientReady=false error=" and then the error's text.
inline constexpr char kCacheInitializationFailed[] =
    "[LM] Client cache initialization failed phase=coherentCache clientReady=false";
// Tells a failed settings refresh from a failed cache initialization: here the last-known
// configuration stays in use, and the text says nothing about clientReady.
inline constexpr char kSettingsRefreshFailed[] =
    "[LM] Client settings refresh failed; retaining last-known configuration";
// Ends in an equals sign and takes its value right after, as in "settingsReady=false";
// clientReady=true is fixed in the text, so only the settings part varies.
inline constexpr char kCacheInitializationCompleted[] =
    "[LM] Client cache initialization completed clientReady=true settingsReady=";
// Follows the initialisation's failure lines, with the error's text.
inline constexpr char kFailureCause[] = " error=";
inline constexpr char kCacheInitializationRetryTimer[] = "[LM] Set timer to retry the client cache initialization";
// Meant for work whose connection was replaced while it ran, so its result no longer belongs to
// the current link.
inline constexpr char kCacheInitializationDiscarded[] =
    "[LM] Client cache initialization discarded: connection no longer current";

// Connection manager: handlers, retries and the exported methods.
inline constexpr char kAgentInterrupted[] =
    "[LM] Connection with login item agent interrupted; scheduling reconnection";
inline constexpr char kAgentInvalidated[] =
    "[LM] Connection with login item agent invalidated; scheduling reconnection";
// Unlike the text for an invalidated connection, this one does not mention a reconnection.
inline constexpr char kServerInterrupted[] = "[LM] Server connection interrupted (possible server crash)";
inline constexpr char kServerInvalidated[] =
    "[LM] Server connection invalidated (possible server crash); scheduling reconnection";
// The agent and the engine link have separate retry loops, so each has its own text for a loop
// that is already running.
inline constexpr char kAgentRetryAlreadyRunning[] = "[LM] Login item agent retry loop already running";
inline constexpr char kServerRetryAlreadyRunning[] = "[LM] Server retry loop already running";
inline constexpr char kAgentRetryTimer[] = "[LM] Set timer to retry to connect to login agent";
inline constexpr char kServerRetryTimer[] = "[LM] Set timer to retry to connect to server";
inline constexpr char kAgentStillUnreachable[] = "[LM] Login item agent still unreachable, will retry: ";
inline constexpr char kServerStillUnreachable[] = "[LM] Server still unreachable, will retry: ";
// Names neither link, so this line alone does not tell which retry loop the attempt belonged to.
inline constexpr char kRetryAttemptThrew[] = "[LM] Retry attempt failed unexpectedly, will retry: ";
inline constexpr char kServerTransportRestored[] =
    "[LM] Server transport restored through the login item agent; initializing client caches";
inline constexpr char kReconnectRequested[] = "[LM] Reconnect to login item agent requested";
// Separates an agent that was reached, with the engine still missing, from the failed reconnection
// in the next text.
inline constexpr char kReconnectServerNotReady[] = "[LM] reconnectToLoginAgent: agent reachable, server not ready yet";
inline constexpr char kReconnectFailed[] = "[LM] reconnectToLoginAgent FAILED ";
inline constexpr char kQueryProcessType[] = "[LM] query processType";
inline constexpr char kServerIsRunning[] = "[LM] serverIsRunning";
// serverIsRunning takes an optional endpoint; this text is for a call that carries none.
inline constexpr char kNilEndpoint[] = "[LM] server sent a nil endpoint";
// For an endpoint that did arrive but was not used; the reason follows the colon.
inline constexpr char kEndpointRefused[] = "[LM] serverIsRunning: endpoint not used: ";
// Followed by the line the handler would have written for a current connection.
inline constexpr char kReplacedConnectionHandler[] = "[LM] Handler of a replaced connection ignored: ";

// Query transport.
inline constexpr char kFailedToSendQuery[] = "[LM] Failed to send query to server: ";
// sendQueryAsync appends the reply's size in bytes, so a 12-byte reply is logged as "[LM] recv raw
// callback len: 12".
inline constexpr char kReceivedRawCallbackLength[] = "[LM] recv raw callback len: ";

// Query fetcher: "[LM] [Job →] #<id> <request>" and "[LM] [Job ←] #<id> <request> …".
inline constexpr char kJobSent[] = "[LM] [Job →] #";
// The number follows the # without a space, as in "[Job ←] #7". Reading the arrow as Latin-1 would
// garble it.
inline constexpr char kJobReceived[] = "[LM] [Job ←] #";
// This text and the three after it are tails that start with a space, so they can follow the
// request's name directly: "#7 <request> request encoding failed".
inline constexpr char kRequestEncodingFailed[] = " request encoding failed";
inline constexpr char kNoReplyData[] = " no reply data: ";
// Takes a byte count right after the equals sign, while the tails ending in a colon and a space
// take an error's text.
inline constexpr char kHeaderDecodingFailed[] = " callback header decoding failed bytes=";
inline constexpr char kDecodeFailed[] = " decode failed: ";

} // namespace Lumora::XPCLog
