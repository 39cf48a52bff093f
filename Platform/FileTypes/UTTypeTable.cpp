/*
 * Holds the data behind the file-type lookups as a constant array and builds the process-wide
 * registry from it. A row must stand below the rows it conforms to, since the registry resolves
 * parent names against the rows already read. An extension or MIME type belongs to the first row
 * that claims it, and a second claim is recorded as a fault. The parents form a graph rather than
 * a tree: a concrete format often lists public.data together with a kind such as
 * public.spreadsheet, so it answers to both.
 */
#include "Platform/FileTypes/UTTypeRegistry.h"

namespace Platform {

namespace {

// The file types the front end tells apart. Identifiers follow the reverse-DNS names that other
// systems use for the same formats, so values read from elsewhere stay comparable.
// Deliberate choices: office formats are documents, spreadsheets or presentations, never
// archives, though most are zip containers; calendars and cards are their own kinds, not
// text; "ts" is the MPEG transport stream (code files with that extension are the caller's
// business); "application/vnd.ms-word" is an old alias of the Word document type.
constexpr UTTypeRecord kRecords[] = {
    // identifier, conforms to, extensions, MIME types
    {"public.item", "", "", ""},
    {"public.content", "public.item", "", ""},
    {"public.composite-content", "public.content", "", ""},
    {"public.data", "public.item", "", "application/octet-stream"},
    {"public.directory", "public.item", "", "inode/directory"},
    {"public.folder", "public.directory", "", ""},

    {"public.text", "public.data public.content", "", ""},
    {"public.plain-text", "public.text", "txt text", "text/plain"},
    {"public.log", "public.plain-text", "log", ""},
    {"net.daringfireball.markdown", "public.plain-text", "md markdown", "text/markdown"},
    {"public.rtf", "public.text", "rtf", "text/rtf application/rtf"},
    {"public.delimited-values-text", "public.text", "", ""},
    {"public.comma-separated-values-text", "public.delimited-values-text", "csv", "text/csv"},
    {"public.tab-separated-values-text", "public.delimited-values-text", "tsv", "text/tab-separated-values"},
    {"public.yaml", "public.text", "yaml yml", "application/yaml"},
    {"public.html", "public.text", "html htm", "text/html"},
    {"public.xml", "public.text", "xml", "text/xml application/xml"},
    {"public.json", "public.text", "json", "application/json"},
    {"public.source-code", "public.plain-text", "", ""},
    {"public.c-source", "public.source-code", "c", "text/x-c"},
    {"public.c-header", "public.source-code", "h", ""},
    {"public.c-plus-plus-source", "public.source-code", "cpp cc cxx", "text/x-c++src"},
    {"public.c-plus-plus-header", "public.source-code", "hpp hh hxx", ""},
    {"public.objective-c-source", "public.source-code", "m mm", ""},
    {"public.swift-source", "public.source-code", "swift", ""},
    {"com.sun.java-source", "public.source-code", "java", "text/x-java"},
    {"public.css", "public.source-code", "css", "text/css"},
    {"public.script", "public.source-code", "", ""},
    {"public.shell-script", "public.script", "sh bash zsh", "application/x-sh"},
    {"public.python-script", "public.script", "py", "text/x-python"},
    {"public.ruby-script", "public.script", "rb", "text/x-ruby"},
    {"public.perl-script", "public.script", "pl pm", "text/x-perl"},
    {"public.php-script", "public.script", "php", "application/x-php"},
    {"com.netscape.javascript-source", "public.script", "js mjs", "text/javascript application/javascript"},

    {"public.image", "public.data public.content", "", ""},
    {"public.jpeg", "public.image", "jpg jpeg jpe", "image/jpeg"},
    {"public.png", "public.image", "png", "image/png"},
    {"com.compuserve.gif", "public.image", "gif", "image/gif"},
    {"public.tiff", "public.image", "tif tiff", "image/tiff"},
    {"com.microsoft.bmp", "public.image", "bmp", "image/bmp"},
    {"com.microsoft.ico", "public.image", "ico", "image/vnd.microsoft.icon"},
    {"public.heic", "public.image", "heic", "image/heic"},
    {"public.heif", "public.image", "heif", "image/heif"},
    {"org.webmproject.webp", "public.image", "webp", "image/webp"},
    {"com.adobe.photoshop-image", "public.image", "psd", "image/vnd.adobe.photoshop"},
    {"public.camera-raw-image", "public.image", "dng cr2 cr3 nef arw raf orf rw2", ""},
    {"public.svg-image", "public.image public.xml", "svg", "image/svg+xml"},

    {"public.audiovisual-content", "public.data public.content", "", ""},
    {"public.audio", "public.audiovisual-content", "", ""},
    {"public.mp3", "public.audio", "mp3", "audio/mpeg"},
    {"public.mpeg-4-audio", "public.audio", "m4a", "audio/mp4"},
    {"public.aac-audio", "public.audio", "aac", "audio/aac"},
    {"com.microsoft.waveform-audio", "public.audio", "wav", "audio/wav audio/x-wav"},
    {"public.aiff-audio", "public.audio", "aif aiff", "audio/aiff"},
    {"org.xiph.flac", "public.audio", "flac", "audio/flac"},
    {"org.xiph.ogg-audio", "public.audio", "ogg oga opus", "audio/ogg"},
    {"public.movie", "public.audiovisual-content", "", ""},
    {"public.video", "public.movie", "", ""},
    {"public.mpeg-4", "public.movie", "mp4 m4v", "video/mp4"},
    {"com.apple.quicktime-movie", "public.movie", "mov qt", "video/quicktime"},
    {"public.avi", "public.movie", "avi", "video/x-msvideo"},
    {"public.mpeg", "public.movie", "mpg mpeg", "video/mpeg"},
    {"public.mpeg-2-transport-stream", "public.movie", "ts m2ts mts", "video/mp2t"},
    {"org.webmproject.webm", "public.movie", "webm", "video/webm"},
    {"org.matroska.mkv", "public.movie", "mkv", "video/x-matroska"},
    {"public.3gpp", "public.movie", "3gp", "video/3gpp"},

    {"public.archive", "public.data", "", ""},
    {"public.zip-archive", "public.archive", "zip", "application/zip"},
    {"org.gnu.gnu-zip-archive", "public.archive", "gz", "application/gzip"},
    {"org.gnu.gnu-zip-tar-archive", "public.archive", "tgz", ""},
    {"public.tar-archive", "public.archive", "tar", "application/x-tar"},
    {"public.bzip2-archive", "public.archive", "bz2", "application/x-bzip2"},
    {"org.tukaani.xz-archive", "public.archive", "xz", "application/x-xz"},
    {"org.7-zip.7-zip-archive", "public.archive", "7z", "application/x-7z-compressed"},
    {"com.rarlab.rar-archive", "public.archive", "rar", "application/vnd.rar"},
    {"public.disk-image", "public.archive", "dmg iso", "application/x-iso9660-image"},

    {"public.font", "public.data public.content", "", ""},
    {"public.truetype-ttf-font", "public.font", "ttf", "font/ttf"},
    {"public.opentype-font", "public.font", "otf", "font/otf"},
    {"public.truetype-collection-font", "public.font", "ttc", "font/collection"},
    {"org.w3.woff", "public.font", "woff", "font/woff"},
    {"org.w3.woff2", "public.font", "woff2", "font/woff2"},

    {"com.adobe.pdf", "public.data public.composite-content", "pdf", "application/pdf"},
    {"org.openxmlformats.wordprocessingml.document", "public.data public.composite-content", "docx",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {"org.openxmlformats.wordprocessingml.document.macroenabled", "org.openxmlformats.wordprocessingml.document",
     "docm", "application/vnd.ms-word.document.macroenabled.12"},
    {"com.microsoft.word.doc", "public.data public.composite-content", "doc dot",
     "application/msword application/vnd.ms-word"},
    {"org.oasis-open.opendocument.text", "public.data public.composite-content", "odt",
     "application/vnd.oasis.opendocument.text"},
    {"com.apple.iwork.pages.sffpages", "public.data public.composite-content", "pages", ""},

    {"public.spreadsheet", "public.content", "", ""},
    {"org.openxmlformats.spreadsheetml.sheet", "public.data public.spreadsheet", "xlsx",
     "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {"org.openxmlformats.spreadsheetml.sheet.macroenabled", "org.openxmlformats.spreadsheetml.sheet", "xlsm",
     "application/vnd.ms-excel.sheet.macroenabled.12"},
    {"com.microsoft.excel.xls", "public.data public.spreadsheet", "xls", "application/vnd.ms-excel"},
    {"org.oasis-open.opendocument.spreadsheet", "public.data public.spreadsheet", "ods",
     "application/vnd.oasis.opendocument.spreadsheet"},
    {"com.apple.iwork.numbers.sffnumbers", "public.data public.spreadsheet", "numbers", ""},

    {"public.presentation", "public.composite-content", "", ""},
    {"org.openxmlformats.presentationml.presentation", "public.data public.presentation", "pptx",
     "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {"com.microsoft.powerpoint.ppt", "public.data public.presentation", "ppt", "application/vnd.ms-powerpoint"},
    {"org.oasis-open.opendocument.presentation", "public.data public.presentation", "odp",
     "application/vnd.oasis.opendocument.presentation"},
    {"com.apple.iwork.keynote.sffkey", "public.data public.presentation", "key", ""},

    {"public.calendar-event", "public.content", "", ""},
    {"com.apple.ical.ics", "public.data public.calendar-event", "ics ical", "text/calendar application/ics"},
    {"public.contact", "public.content", "", ""},
    {"public.vcard", "public.data public.contact", "vcf vcard", "text/vcard text/x-vcard"},
};

} // namespace

// Gives UTType the registry its indexes refer to. An index is a row's position in the table, so a
// row added in the middle shifts all later ones; anything kept beyond the process should be the
// identifier, not the index. As an example of a lookup, "docm" finds the macro-enabled Word row,
// whose ancestors are the plain Word row, public.data, public.item, public.composite-content and
// public.content. It therefore conforms to compositeContent() but not to archive(), although the
// format is a zip container.
const UTTypeRegistry &UTTypeRegistry::shared()
{
    // Being local to the function, the registry is built on the first call, and other threads that
    // arrive meanwhile wait until it is complete. This also lets static initialisers in other
    // source files use it, where a namespace-scope object might not exist yet; kRecords is
    // constexpr and so is ready before them. The constructor copies identifiers, extensions and
    // MIME types into Qt strings, so the registry keeps no pointers into the records.
    static const UTTypeRegistry registry(kRecords);
    // The object is const and its lookups only read, so callers need no lock. The reference holds
    // until static objects are destroyed at exit.
    return registry;
}

} // namespace Platform
