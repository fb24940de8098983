/*
 * Converts between chart values and pixels in integer arithmetic. ChartGeometryOf raises an empty
 * plot to one pixel and both maxima to at least 1; ChartPoint divides by those maxima unchecked,
 * so it relies on a geometry built that way.
 */
#include "board/ChartRules.h"

#include <algorithm>

CChartGeometry ChartGeometryOf(const CRect& rcClient, int nLabelWidth, int nTextHeight, int nMaxStep, int nMaxDistance) {
    CChartGeometry g;
    const int nMargin = std::max(4, nTextHeight / 2);
    g.rcPlot = CRect(rcClient.left + nMargin + nLabelWidth + 4, rcClient.top + nMargin + nTextHeight,
                     rcClient.right - nMargin - nLabelWidth / 2, rcClient.bottom - nMargin - nTextHeight - 4);
    if (g.rcPlot.right <= g.rcPlot.left) g.rcPlot.right = g.rcPlot.left + 1;
    if (g.rcPlot.bottom <= g.rcPlot.top) g.rcPlot.bottom = g.rcPlot.top + 1;
    g.nMaxStep = std::max(1, nMaxStep);
    g.nMaxDistance = std::max(1, nMaxDistance);
    return g;
}

CPoint ChartPoint(const CChartGeometry& g, int nStep, int nDistance) {
    // The last pixel inside the plot is one short of its right and bottom edges, so nMaxStep lands
    // on right - 1. The products are formed in long long to avoid int overflow.
    const long long nWidth = g.rcPlot.Width() - 1, nHeight = g.rcPlot.Height() - 1;
    return CPoint(g.rcPlot.left + int(nWidth * nStep / g.nMaxStep),
                  g.rcPlot.bottom - 1 - int(nHeight * nDistance / g.nMaxDistance));
}

int ChartStepAt(const CChartGeometry& g, int x) {
    const long long nWidth = std::max(1, g.rcPlot.Width() - 1);
    const long long nOffset = std::clamp(x - g.rcPlot.left, 0, int(nWidth));
    // Half the width is added to round to the nearest step: nWidth 100, nMaxStep 10 and offset 47
    // give (470 + 50) / 100 = 5.
    return int((nOffset * g.nMaxStep + nWidth / 2) / nWidth);
}

int ChartTickSpacing(int nRange, int nPixels, int nMinPixels) {
    nRange = std::max(1, nRange);
    nPixels = std::max(1, nPixels);
    for (long long nPower = 1;; nPower *= 10) {
        for (int nFactor : {1, 2, 5}) {
            const long long nSpacing = nPower * nFactor;
            // Range 100 over 200 pixels with 30 wanted: 10 gives 2000 < 3000, 20 gives 4000, so
            // 20.
            if (nSpacing >= nRange || nSpacing * nPixels >= (long long)nMinPixels * nRange) return int(nSpacing);
        }
    }
}
