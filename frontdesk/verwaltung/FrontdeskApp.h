#pragma once
// The launcher's application: the start in its order (intro, command line, folders, title,
// the main window, the intro's timer, the automatic update) and the message loop.

#include "owl/TApplication.h"

#include <memory>
#include <string>
#include <vector>

class TFormPjVerw;
class TIntroForm;
struct TOrdner;

// StartFileName from the program's arguments; a refused call is told in a message.
void StartdateiFestlegen(TOrdner& ordner, const std::vector<std::string>& argumente);

class TFrontdeskApp : public TApplication
{
public:
    // argumente: the program's arguments without its name (UTF-8); programmOrdner: the
    // folder of the launcher's executable.
    TFrontdeskApp(std::vector<std::string> argumente, std::string programmOrdner);
    ~TFrontdeskApp() override;
    void InitMainWindow() override;
    void InitInstance() override;

    TFormPjVerw* Form() const { return Form_; }
    TIntroForm* Intro() const { return Intro_.get(); }

private:
    std::vector<std::string> Argumente;
    std::string ProgrammOrdner;
    std::unique_ptr<TIntroForm> Intro_;
    TFormPjVerw* Form_ = nullptr;
};
