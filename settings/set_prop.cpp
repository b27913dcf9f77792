#include "settings/frm_option.h"

void frmOption::SetProp()
{
}
