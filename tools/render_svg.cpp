// Renders an SVG file to a PNG of a given size with Qt's SVG renderer, the
// renderer the program itself uses:
//   kalvex-render-svg [--transparent] in.svg out.png WIDTH HEIGHT
// The picture is drawn on white unless --transparent is given, in which case
// the ground stays fully transparent (for icons).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: kalvex-render-svg [--transparent] in.svg out.png WIDTH HEIGHT\n";

// Reads a positive pixel count; anything else gives 0.
int parseSize(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0 || value > 16384) {
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    bool transparent = false;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--transparent") == 0) {
        transparent = true;
        first = 2;
    }
    if (argc - first != 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* input = argv[first];
    const char* output = argv[first + 1];
    const int width = parseSize(argv[first + 2]);
    const int height = parseSize(argv[first + 3]);
    if (width == 0 || height == 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(input));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "kalvex-render-svg: cannot read %s\n", input);
        return 1;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(output)) ? 0 : 1;
}
