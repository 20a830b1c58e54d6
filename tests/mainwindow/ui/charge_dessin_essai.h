#pragma once
// Un dessin changé comme d'autres outils ou un disque abîmé le laissent, ouvert par « Charger
// un dessin » dans la vraie fenêtre principale : les lignes de son fichier par objet et par
// champ, et l'ouverture telle que la personne la fait.

#include "fenetre_canevas_essai.h"

#include "mainwindow/commandes_fichier.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace ChargeDessin {

// La ligne du fichier (depuis 1) du champ `champ` (depuis 0 : X1, Y1, X2, Y2, couleur,
// épaisseur, primitive, famille, type, paroi…) de l'objet `objet` : après le zoom et le
// nombre d'objets, seize lignes par objet.
inline int LigneObjet(int objet, int champ)
{
    return 3 + (objet - 1) * 16 + champ;
}

// La question posée avant de quitter un dessin que le recalcul a changé.
inline const QString QuestionSauvegarder = QStringLiteral("Sauvegarder le dessin et les pertes de chaleur calculées.");

// « Charger un dessin » sur `chemin` ; la question d'enregistrer le dessin en place, s'il en
// est, reçoit « Non ». Les messages montrés, la question ôtée.
inline QStringList Charge(FenêtreCanevasEssai& f, const QString& chemin)
{
    f.messages.vide();
    f.messages.prévoit(RéponseMessage::Non);
    f.fichier.dialogues.prévoit(chemin);
    QTest::mouseClick(f.fenêtre.boutonFichier(BoutonFichier::ChargerDessin), Qt::LeftButton);
    QApplication::processEvents();
    QStringList montrés = f.messages.textes();
    montrés.removeAll(QuestionSauvegarder);
    return montrés;
}

} // namespace ChargeDessin
