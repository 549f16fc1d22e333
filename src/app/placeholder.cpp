// Keeps each library non-empty while its folders are still being filled.
namespace lanterns_app_placeholder {}
