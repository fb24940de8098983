// The review chart's integer geometry as plain rules: the plot's rectangle,
// where a step and a distance lie in it, which step a point is nearest, and
// how far apart the axes' labelled ticks stand. No window calls.
#pragma once

#include "framework/Geometry.h"

struct CChartGeometry {
    CRect rcPlot;          // the axes meet at the bottom-left corner
    int nMaxStep = 1;      // the right edge's step
    int nMaxDistance = 1;  // the top edge's distance
    bool operator==(const CChartGeometry&) const = default;
};

// The plot inside rcClient, with room at the left for labels nLabelWidth
// wide, below for a line of labels and above for the vertical axis's name
// (nTextHeight each); the axes reach step nMaxStep and distance nMaxDistance
// (at least 1 each).
CChartGeometry ChartGeometryOf(const CRect& rcClient, int nLabelWidth, int nTextHeight, int nMaxStep, int nMaxDistance);
// The point of step nStep at distance nDistance.
CPoint ChartPoint(const CChartGeometry& g, int nStep, int nDistance);
// The step whose point lies nearest to x (0 to nMaxStep).
int ChartStepAt(const CChartGeometry& g, int x);
// The distance between labelled ticks for a range of nRange over nPixels:
// 1, 2 or 5 times a power of ten, the least that leaves nMinPixels between
// neighbours.
int ChartTickSpacing(int nRange, int nPixels, int nMinPixels);
