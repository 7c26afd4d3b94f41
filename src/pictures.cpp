/*
 * Decodes PNG pictures embedded in the program. LoadPngResource looks up and decodes a resource
 * afresh on each call. Each banner, strip or placeholder accessor instead holds a function-local
 * static DecodedPicture, which is built on the first call and then handed out by reference for the
 * rest of the run.
 */
#include "pictures.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include "main_window.h"
#include "resources/embedded_resources.h"

namespace {

// Stream, image and bitmap are all kept for the rest of the run, so every later call hands
// out the same decoded picture.
struct DecodedPicture {
    // Members are initialised in declaration order, so the resource comes before the stream that
    // reads it, and the stream before the image decoded from it.
    explicit DecodedPicture(const char* name)
        : resource(FindEmbeddedResource(name)), stream(resource.data, resource.size),
          image(stream, wxBITMAP_TYPE_PNG), bitmap(image) {}
    EmbeddedResource resource;
    wxMemoryInputStream stream;
    wxImage image;
    wxBitmap bitmap;
};

} // namespace

wxBitmap LoadPngResource(const wxString& name) {
    const EmbeddedResource resource = FindEmbeddedResource(name.utf8_string());
    // A missing resource returns before any stream is made over it.
    if (!resource) {
        return wxNullBitmap;
    }
    wxMemoryInputStream stream(resource.data, resource.size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    // Data that is not a decodable PNG gives an image that is not Ok, and so the null bitmap.
    return image.IsOk() ? wxBitmap(image) : wxNullBitmap;
}

const wxBitmap& DravCfg::MainBannerBitmap() {
    static DecodedPicture picture("MAINBANNER");
    return picture.bitmap;
}

const wxBitmap& DravCfg::KeysBannerBitmap() {
    static DecodedPicture picture("KEYSBANNER");
    return picture.bitmap;
}

const wxBitmap& DravCfg::OtherBannerBitmap() {
    static DecodedPicture picture("OTHERBANNER");
    return picture.bitmap;
}

const wxBitmap& DravCfg::SkinStripBitmap() {
    static DecodedPicture picture("SKINSTRIP");
    return picture.bitmap;
}

const wxBitmap& DravCfg::PlaceholderBitmap() {
    static DecodedPicture picture("PLACEHOLDER");
    return picture.bitmap;
}
