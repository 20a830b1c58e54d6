#include "walls/clic_droit_feuille_u.h"

#include "core/messages.h"
#include "walls/feuille_u.h"
#include "walls/marque_paroi.h"
#include "walls/touches_feuille_u.h"

namespace {

const QString TitreAide = QStringLiteral("Vestrane");

} // namespace

AppuiFeuilleU MSHFlexGrid_MouseDown(FeuilleU& f, ServicesFeuilleU& s, int bouton, int maj)
{
    AppuiFeuilleU appui;
    const Grille& g = f.grille;
    if (bouton == BoutonU::Droit && maj == MajU::Maj) {
        if (g.colonneCourante() == ColonneU::Paroi)
            BasculeMarqueParoi(f, g.ligneCourante());
        return appui;
    }
    if (bouton != BoutonU::Droit || maj != 0)
        return appui;
    appui.focusFeuille = true;
    if (f.IndexFeuilleActive != 1)
        return appui;
    const int C = g.colonneSélection();
    const int R = g.ligneCourante();
    appui.liste = ClicDroitFeuilleU(f, C);
    if (C == ColonneU::Teinte && !appui.liste) {
        appui.focusFeuille = false; // teinte inconnue : rien du tout
        return appui;
    }
    const SélecteurFeuilleU sélecteur = SélecteurClicDroit(f.texte(R, ColonneU::Composant), C);
    appui.focusFeuille = FocusAprèsSélecteur(sélecteur);
    const QString message = MessageSélecteur(sélecteur);
    if (!message.isEmpty())
        s.messages.information(message, IcôneMessage::Information, TitreAide);
    else if (sélecteur != SélecteurFeuilleU::Aucun)
        s.passages.montreSélecteur(sélecteur, f);
    return appui;
}
