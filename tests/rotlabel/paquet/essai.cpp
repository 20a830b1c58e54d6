// Crée une étiquette tournée et écrit ses propriétés en JSON.
#include <rotlabel/sac_proprietes.h>
#include <rotlabel/ui/obliquo.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    Obliquo étiquette;
    if (!étiquette.fixeAngleRotate(90) || étiquette.fixeAngleRotate(4000))
        return 1;
    SacVariantes sac;
    étiquette.écritPropriétés(sac);
    std::printf("%s", sac.versJson().constData());
    return étiquette.height() > étiquette.width() ? 0 : 2;
}
