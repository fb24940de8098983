// The controls of a dialog template.
#pragma once

#include "framework/Types.h"

class CWnd;

// Builds the controls of dialog template nIDTemplate as children of pParent.
void AfxBuildTemplateControls(CWnd* pParent, UINT nIDTemplate);
