/*
 * Opens its own XCB connection to the display chosen by the environment and asks the server
 * directly about windows, so tests see what the server holds rather than what the toolkit
 * believes. The constructor finds the root of the preferred screen, and each query then sends one
 * request and waits for its reply at once. Each reply is held in Reply, so it is freed on every
 * return path. If connecting fails, m_connection stays null and connected() reports it; the query
 * methods use the connection without testing it. A failed reply gives an empty result: an empty
 * region, list, rect or image, false, or XCB_NONE.
 */
#include "x_probe.h"

#include <xcb/shape.h>

#include <cstdlib>
#include <memory>

namespace {

// Replies from the xcb_*_reply calls are allocated with malloc, so they must be released with
// std::free and not delete.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace

XProbe::XProbe()
{
    int screenNo = 0;
    m_connection = xcb_connect(nullptr, &screenNo);
    // xcb_connect returns an errored connection object rather than null, and that object still has
    // to be disconnected; nulling the pointer afterwards keeps the destructor from disconnecting
    // it again.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    // Walks the setup's list of screens to the preferred one: for screen 1 the iterator advances
    // once past screen 0.
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNo; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
}

XProbe::~XProbe()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

// Unions the SHAPE rectangles of the given kind, in window-relative coordinates; a failed request
// gives an empty region, which looks the same as a shape with no rectangles.
QRegion XProbe::shape(xcb_window_t window, uint8_t kind)
{
    Reply<xcb_shape_get_rectangles_reply_t> reply(
        xcb_shape_get_rectangles_reply(m_connection, xcb_shape_get_rectangles(m_connection, window, kind), nullptr));
    QRegion region;
    if (!reply)
        return region;
    const xcb_rectangle_t *rects = xcb_shape_get_rectangles_rectangles(reply.get());
    const int n = xcb_shape_get_rectangles_rectangles_length(reply.get());
    for (int i = 0; i < n; ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    return region;
}

QRegion XProbe::boundingShape(xcb_window_t window)
{
    return shape(window, XCB_SHAPE_SK_BOUNDING);
}

QRegion XProbe::inputShape(xcb_window_t window)
{
    return shape(window, XCB_SHAPE_SK_INPUT);
}

// QueryTree lists the root's children bottom first, so list order is stacking order; only direct
// children of the root appear.
QList<xcb_window_t> XProbe::stackingOrder()
{
    Reply<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    QList<xcb_window_t> windows;
    if (!reply)
        return windows;
    const xcb_window_t *children = xcb_query_tree_children(reply.get());
    for (int i = 0; i < xcb_query_tree_children_length(reply.get()); ++i)
        windows << children[i];
    return windows;
}

xcb_window_t XProbe::inputFocus()
{
    Reply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return reply ? reply->focus : XCB_NONE;
}

QStringList XProbe::netWmState(xcb_window_t window)
{
    const char name[] = "_NET_WM_STATE";
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 1, sizeof(name) - 1, name), nullptr));
    QStringList names;
    if (!atom || atom->atom == XCB_NONE)
        return names;
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom->atom, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return names;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, four per atom: 8 bytes give 2 atoms.
    const int n = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < n; ++i) {
        Reply<xcb_get_atom_name_reply_t> nameReply(
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atoms[i]), nullptr));
        // An atom whose name lookup fails is skipped, so the list can be shorter than the
        // property.
        if (nameReply)
            names << QString::fromLatin1(xcb_get_atom_name_name(nameReply.get()),
                                         xcb_get_atom_name_name_length(nameReply.get()));
    }
    return names;
}

bool XProbe::isViewable(xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// GetGeometry's x and y are relative to the parent, so the position comes from translating the
// window's origin into root coordinates instead.
QRect XProbe::geometry(xcb_window_t window)
{
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    if (!geometry || !origin)
        return QRect();
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

// Returns an empty image when the window has no size, when GetImage fails, or when the depth is
// not 24.
QImage XProbe::image(xcb_window_t window)
{
    const QRect r = geometry(window);
    if (r.isEmpty())
        return QImage();
    Reply<xcb_get_image_reply_t> reply(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(r.width()),
                      uint16_t(r.height()), ~0u),
        nullptr));
    if (!reply || reply->depth != 24)
        return QImage();
    // The stride is the data length divided by the rows, so any scanline padding is counted: a
    // 100-pixel row at 32 bits per pixel gives 400 bytes.
    const int stride = xcb_get_image_data_length(reply.get()) / r.height();
    // 24-bit ZPixmap on a little-endian server: 32 bits per pixel, blue in the low byte.
    QImage image(xcb_get_image_data(reply.get()), r.width(), r.height(), stride, QImage::Format_RGB32);
    // The QImage only borrows the reply's buffer, which is freed when the reply goes out of scope,
    // so a deep copy is returned.
    return image.copy();
}
