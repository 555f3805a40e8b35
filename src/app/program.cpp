/*
 * Builds the whole user interface up front and then runs it. RunProgram has CreateAllForms fill
 * the global form pointers, shows the main window unless start-up has already ended the run, and
 * then hands control to the message loop. The dialogs are only created here, not shown.
 */
#include "app/program.h"

#include "app/ABOUT.h"
#include "app/Dcopy.h"
#include "app/Dmodule.h"
#include "app/Dtoorishinn.h"
#include "app/axis.h"
#include "app/mokuzaiki2012MAIN.h"
#include "catalogue/Dkabetsuika.h"
#include "elements/Dhashira.h"
#include "elements/DhashiraChange.h"
#include "elements/Dkabe.h"
#include "elements/DkabeChange.h"
#include "elements/Dkiso.h"
#include "elements/Dmoji.h"
#include "elements/Dmojichange.h"
#include "elements/Dsekisai.h"
#include "elements/Dsen.h"
#include "elements/Dsenoff.h"
#include "elements/Dtsuika.h"
#include "elements/Dyagiri.h"
#include "elements/Dyuka.h"
#include "elements/Dyukachange.h"
#include "elements/Dyukashiyou.h"
#include "platform/core/controls.h"
#include "report/Dprint.h"
#include "report/Ohoukokusho.h"
#include "settings/Drekkado.h"
#include "settings/Dshuukei.h"
#include "settings/gaiyou.h"
#include "settings/kaberyou.h"

// Each call fills the global pointer passed to it, so a form's construction must not count on the
// pointers of forms further down the list.
void CreateAllForms() {
  plat::Application& app = plat::App();
  app.CreateForm(mokuzaikiForm);
  app.CreateForm(OhoukokushoDlg);
  app.CreateForm(DmojiChangeDlg);
  app.CreateForm(DmojiDlg);
  app.CreateForm(DmoduleDlg);
  app.CreateForm(DkisoDlg);
  app.CreateForm(DsenDlg);
  app.CreateForm(DsekisaiDlg);
  app.CreateForm(DrekkadoDlg);
  app.CreateForm(DprintDlg);
  app.CreateForm(DhashiraDlg);
  app.CreateForm(DcopyDlg);
  app.CreateForm(axisDlg);
  app.CreateForm(AboutBox);
  app.CreateForm(DkabetsuikaDlg);
  app.CreateForm(DkabeChangeDlg);
  app.CreateForm(DkabeDlg);
  app.CreateForm(hashiraChangeDlg);
  app.CreateForm(gaiyouDlg);
  app.CreateForm(kaberyouDlg);
  app.CreateForm(DyagiriDlg);
  app.CreateForm(DtsuikaDlg);
  app.CreateForm(DtoorishinnDlg);
  app.CreateForm(DsenoffDlg);
  app.CreateForm(DyukashiyouDlg);
  app.CreateForm(DyukachangeDlg);
  app.CreateForm(DyukaDlg);
  app.CreateForm(ShuukeiDlg);
}

int RunProgram() {
  // Creation comes before Show so that the dialogs opened after the first paint already exist.
  CreateAllForms();
  // A No at the single-instance question has ended the run before the window shows.
  if (!plat::App().Terminated()) mokuzaikiForm->Show();
  // Run is reached even when the window was not shown, and the exit code is 0 either way.
  plat::App().Run();
  return 0;
}
