// The controls of a dialog template.
#pragma once

#include "framework/Types.h"

class CWnd;

// Builds the controls of dialog template templateId as children of parent.
void AfxBuildTemplateControls(CWnd* parent, UINT templateId);
