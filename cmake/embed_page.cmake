# Writes a C++ source that holds the page's files (HTML, CSS, JavaScript) as byte arrays, so
# the program serves them without reading anything from disk.
# Called as: cmake -DOUT=file.cpp -DDIR=folder -P embed_page.cmake
file(GLOB files RELATIVE ${DIR} ${DIR}/*.html ${DIR}/*.css ${DIR}/*.js)
list(SORT files)
set(body "")
set(table "")
set(n 0)
foreach(name ${files})
  file(READ ${DIR}/${name} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(APPEND body "const unsigned char file${n}[] = {${hex}};\n")
  if(name MATCHES "\\.html$")
    set(mime "text/html; charset=utf-8")
  elseif(name MATCHES "\\.css$")
    set(mime "text/css; charset=utf-8")
  else()
    set(mime "text/javascript; charset=utf-8")
  endif()
  string(APPEND table "    {\"${name}\", {reinterpret_cast<const char*>(file${n}), sizeof file${n}}, \"${mime}\"},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Made by cmake/embed_page.cmake from src/screen/page; do not edit.
#include \"screen/page_files.h\"

namespace screen {

namespace {
${body}
struct Entry {
    std::string_view name;
    std::string_view content;
    std::string_view mime;
};
const Entry kFiles[] = {
${table}};
} // namespace

std::optional<PageFile> pageFile(std::string_view name) {
    for (const Entry& e : kFiles)
        if (e.name == name) return PageFile{e.content, e.mime};
    return std::nullopt;
}

} // namespace screen
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
