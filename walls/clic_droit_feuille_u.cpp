/*
 * Turns a mouse press into a result the caller applies: the list to show and the focus go back in
 * `AppuiFeuilleU`, while help messages and selector windows are opened here through the services.
 */
#include "walls/clic_droit_feuille_u.h"

#include "core/messages.h"
#include "walls/feuille_u.h"
#include "walls/marque_paroi.h"

namespace {

const QString TitreAide = QStringLiteral("Vestrane");

} // namespace

AppuiFeuilleU MSHFlexGrid_MouseDown(FeuilleU& f, ServicesFeuilleU& s, BoutonSouris bouton, int maj)
{
    AppuiFeuilleU appui;
    const Grille& g = f.grille;
    // `maj` is compared whole: Shift with Ctrl fails this test and the next one, so nothing
    // happens.
    if (bouton == BoutonSouris::Droit && maj == Modificateurs::Majuscule) {
        if (g.colonneCourante() == ColonneU::Paroi)
            BasculeMarqueParoi(f, g.ligneCourante());
        return appui;
    }
    if (bouton != BoutonSouris::Droit || maj != Modificateurs::Aucun)
        return appui;
    appui.focusFeuille = true;
    // The focus is granted before this test, so a sheet other than 1 still takes it, without
    // choices.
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
    // Replaces the `true` set above, even when a list was found.
    appui.focusFeuille = FocusAprèsSélecteur(sélecteur);
    const QString message = MessageSélecteur(sélecteur);
    if (!message.isEmpty())
        s.messages.information(message, IcôneMessage::Information, TitreAide);
    else if (sélecteur != SélecteurFeuilleU::Aucun)
        s.passages.montreSélecteur(sélecteur, f);
    return appui;
}
