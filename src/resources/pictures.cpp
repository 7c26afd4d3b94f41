/*
 * Decodes embedded PNG pictures into bitmaps, and wraps a bitmap in a bundle that follows the
 * display scale. LoadPngResource decodes afresh on each call. Each of the five banner functions
 * keeps one DecodedPicture in a function-local static, built on its first call and returned by
 * reference after that. ScaledWithDisplay gives ResampledPicture its own copy of a bitmap; that
 * object answers the bundle's size questions from the bitmap and resamples it on demand.
 */
#include "resources/pictures.h"

#include <wx/image.h>
#include <wx/math.h>
#include <wx/mstream.h>

#include "resources/embedded_resources.h"

namespace {

// Stream, image and bitmap are all kept for the rest of the run, so every later call hands
// out the same decoded picture.
struct DecodedPicture {
    // Members are initialised in declaration order, and this list depends on it: the stream reads
    // the resource's bytes, the image decodes from the stream, and the bitmap is made from the
    // image.
    explicit DecodedPicture(const char* name)
        : resource(FindEmbeddedResource(name)), stream(resource.data, resource.size),
          image(stream, wxBITMAP_TYPE_PNG), bitmap(image) {}
    EmbeddedResource resource;
    wxMemoryInputStream stream;
    wxImage image;
    wxBitmap bitmap;
};

class ResampledPicture : public wxBitmapBundleImpl {
public:
    explicit ResampledPicture(const wxBitmap& picture) : m_picture(picture) {}

    wxSize GetDefaultSize() const override { return m_picture.GetSize(); }

    wxSize GetPreferredBitmapSizeAtScale(double scale) const override {
        const wxSize size = m_picture.GetSize();
        // Each side is scaled and rounded on its own: 200×50 at scale 1.5 gives 300×75.
        return wxSize(wxRound(size.x * scale), wxRound(size.y * scale));
    }

    wxBitmap GetBitmap(const wxSize& size) override {
        if (size == m_picture.GetSize()) {
            return m_picture;
        }
        // A window asks again on every paint; only a new size is resampled.
        if (!m_resampled.IsOk() || m_resampled.GetSize() != size) {
            // Only the last resampled size is kept, so a window that switches between two sizes
            // resamples on every change.
            m_resampled =
                wxBitmap(m_picture.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
        }
        return m_resampled;
    }

private:
    wxBitmap m_picture;
    wxBitmap m_resampled;
};

} // namespace

wxBitmapBundle ScaledWithDisplay(const wxBitmap& picture) {
    if (!picture.IsOk()) {
        return wxBitmapBundle();
    }
    return wxBitmapBundle::FromImpl(new ResampledPicture(picture));
}

wxBitmap LoadPngResource(const wxString& name) {
    const EmbeddedResource resource = FindEmbeddedResource(name.utf8_string());
    if (!resource) {
        return wxNullBitmap;
    }
    wxMemoryInputStream stream(resource.data, resource.size);
    wxImage image(stream, wxBITMAP_TYPE_PNG);
    return image.IsOk() ? wxBitmap(image) : wxNullBitmap;
}

const wxBitmap& MainBannerBitmap() {
    static DecodedPicture picture("MAINBANNER");
    return picture.bitmap;
}

const wxBitmap& KeysBannerBitmap() {
    static DecodedPicture picture("KEYSBANNER");
    return picture.bitmap;
}

const wxBitmap& OtherBannerBitmap() {
    static DecodedPicture picture("OTHERBANNER");
    return picture.bitmap;
}

const wxBitmap& SkinStripBitmap() {
    static DecodedPicture picture("SKINSTRIP");
    return picture.bitmap;
}

const wxBitmap& PlaceholderBitmap() {
    static DecodedPicture picture("PLACEHOLDER");
    return picture.bitmap;
}
