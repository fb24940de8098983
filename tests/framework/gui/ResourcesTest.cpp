// Drawing through device contexts with their pixel rules (end points left out, outlines inside), bitmaps from
// the registered pictures, cursors, and the version information.
#include "framework/DC.h"
#include "framework/Module.h"
#include "framework/ResourceTables.h"
#include "framework/Version.h"
#include "framework/qt/WidgetAccess.h"
#include "tests/framework/gui/FrameworkFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QGuiApplication>
#include <QImage>

#include <cstring>
#include <iterator>

namespace {

constexpr UINT IDB_TEST_PICTURE = 202;
constexpr UINT IDC_TEST_CURSOR = 203;
// Indexed as [y][x]. The eight colours all differ, so a swapped row or column in a copy shows up
// as a mismatch.
const QRgb kPicture[2][4] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(10, 20, 30)},
                             {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(7, 8, 9), qRgb(11, 12, 13)}};

// The initializer of the static local runs once per process, so each test that needs the pictures
// can call this in any order without writing or registering them twice.
void RegisterPictures() {
    static const bool done = [] {
        const std::string dir = tolvex::test::UsePrivateHome();
        QImage picture(4, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x) picture.setPixel(x, y, kPicture[y][x]);
        picture.save(QString::fromStdString(dir + "/picture.bmp"));
        // Static, so the pointer handed to the registration stays valid after the lambda returns.
        static const std::string picturePath = dir + "/picture.bmp";
        AfxRegisterImage(AfxImageKind::bitmap, IDB_TEST_PICTURE, picturePath.c_str());
        QImage cursor(32, 32, QImage::Format_ARGB32);
        cursor.fill(qRgba(0, 0, 0, 255));
        cursor.save(QString::fromStdString(dir + "/cursor.png"));
        static const std::string cursorPath = dir + "/cursor.png";
        // The last two arguments are the hot spot, which the cursor test reads back as (3, 4).
        AfxRegisterImage(AfxImageKind::cursor, IDC_TEST_CURSOR, cursorPath.c_str(), 3, 4);
        return true;
    }();
    (void)done;
}

// Draws the test figure on its first paint.
class CCanvasWnd : public CWnd {
public:
    // Both start as the opposite of what the test expects, so a paint that never ran fails both
    // checks.
    BOOL loaded = FALSE, missingLoaded = TRUE;
    void OnPaint() {
        CPaintDC dc(this);
        // Fills the whole 60 by 40 window, so a pixel that no later call touches is known to be
        // white.
        dc.FillSolidRect(CRect(0, 0, 60, 40), RGB(255, 255, 255));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush brush(RGB(0, 128, 0));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        dc.Rectangle(0, 0, 5, 4);
        dc.MoveTo(10, 0);
        dc.LineTo(14, 0);
        // Runs down from (20, 0) to (20, 3), then right towards (23, 3). The corner is drawn
        // because the second segment starts there; only the last point stays white.
        const CPoint points[] = {{20, 0}, {20, 3}, {23, 3}};
        dc.Polyline(points, 3);
        // The pen and brush are destroyed before dc when the function ends, so they must be
        // selected out first.
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);

        CBitmap bitmap, missing;
        loaded = bitmap.LoadBitmap(IDB_TEST_PICTURE);
        missingLoaded = missing.LoadBitmap(9999);
        CDC mem;
        mem.CreateCompatibleDC(&dc);
        // A blit reads from what is selected into the source context, so the bitmap goes in before
        // both copies and comes out afterwards.
        CBitmap* old = mem.SelectObject(&bitmap);
        dc.BitBlt(30, 0, 4, 2, &mem, 0, 0, SRCCOPY);
        // Source pixel (x, y) fills the 2 by 2 block whose top left corner is (30 + 2x, 10 + 2y).
        dc.StretchBlt(30, 10, 8, 4, &mem, 0, 0, 4, 2, SRCCOPY);
        mem.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCanvasWnd, CWnd)
    afx::OnPaint<&CCanvasWnd::OnPaint>(),
END_MESSAGE_MAP()

using ResourcesTest = FrameworkTest;

TEST_F(ResourcesTest, DrawingFollowsThePixelRulesAndBitmapsCopy) {
    RegisterPictures();
    CCanvasWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 40), &View(), 2200));
    WidgetOf(Frame())->show();
    // Makes the pending paint happen now, so the image and the two flags can be read straight
    // after.
    wnd.UpdateWindow();
    const QImage img = AfxRetainedImage(wnd.GetSafeHwnd());
    ASSERT_EQ(img.size(), QSize(60, 40));
    EXPECT_TRUE(wnd.loaded);
    EXPECT_FALSE(wnd.missingLoaded);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), green = qRgb(0, 128, 0);
    // Rectangle(0, 0, 5, 4): outline up to (4, 3), the brush inside.
    EXPECT_EQ(img.pixel(0, 0), black);
    EXPECT_EQ(img.pixel(4, 3), black);
    EXPECT_EQ(img.pixel(5, 3), white);
    EXPECT_EQ(img.pixel(2, 2), green);
    // Lines leave out their end point.
    EXPECT_EQ(img.pixel(13, 0), black);
    EXPECT_EQ(img.pixel(14, 0), white);
    EXPECT_EQ(img.pixel(20, 3), black);
    EXPECT_EQ(img.pixel(22, 3), black);
    EXPECT_EQ(img.pixel(23, 3), white);
    // A plain copy, and one stretched twice in each direction.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(img.pixel(30 + x, y), kPicture[y][x]) << x << "," << y;
            // Looks at the lower right pixel of each doubled block: source (3, 1) is checked at
            // (37, 13).
            EXPECT_EQ(img.pixel(30 + 2 * x + 1, 10 + 2 * y + 1), kPicture[y][x]) << x << "," << y;
        }
}

TEST_F(ResourcesTest, CursorsComeFromThePicturesAndOverrideUntilSetBack) {
    RegisterPictures();
    HCURSOR handHandle = App().LoadCursor(IDC_TEST_CURSOR);
    ASSERT_NE(handHandle, nullptr);
    EXPECT_EQ(App().LoadCursor(9999), nullptr);
    // The cursor returned here is the one set before; passing it back below ends the override.
    HCURSOR oldHandle = SetCursor(handHandle);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(3, 4));
    EXPECT_EQ(GetCursor(), handHandle);
    EXPECT_EQ(SetCursor(oldHandle), handHandle);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(VersionInfo, IsReadFromTheRegisteredBlockOfTheProgram) {
    static const AfxVersionString kStrings[] = {{"FileDescription", "Tester program"}, {"ProductVersion", "9.08.007"}};
    AfxRegisterVersionInfo(AfxVersionInfo{0x0409, 0x04B0, kStrings, std::size(kStrings)});
    char szProgram[1024];
    GetModuleFileNameA(nullptr, szProgram, sizeof szProgram);
    // Starts nonzero so that the zero expected below proves the call wrote to it.
    DWORD handle = 1;
    const DWORD size = GetFileVersionInfoSizeA(szProgram, &handle);
    ASSERT_GT(size, 0u);
    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(GetFileVersionInfoSizeA("/etc/hostname", &handle), 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(szProgram, 0, size, block.data()));

    void* value = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &len));
    DWORD translation;
    // The language is the low word and the code page the high word, so 0x0409 and 0x04B0 read as
    // 0x04B00409.
    std::memcpy(&translation, value, 4);
    EXPECT_EQ(translation, 0x04B00409u);
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904b0\\ProductVersion", &value, &len));
    EXPECT_STREQ(static_cast<const char*>(value), "9.08.007");
    // The length counts the terminating null: eight characters plus one.
    EXPECT_EQ(len, 9u);
    // A string that was not registered fails under the right table, and a registered one fails
    // under another language, 0407.
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904b0\\LegalCopyright", &value, &len));
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040704b0\\ProductVersion", &value, &len));
}

}  // namespace
