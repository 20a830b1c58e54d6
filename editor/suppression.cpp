#include "editor/suppression.h"

#include "core/etude.h"
#include "mainwindow/fenetre_principale.h"

bool SupprimeObjet(FenêtrePrincipale& fenêtre, int z)
{
    ModèlePlan& plan = fenêtre.étude.plan;
    if (!plan.supprime(z).réussi())
        return false;
    fenêtre.état.texteAide = QString::number(plan.IndiceObjetEnCours()) + QStringLiteral(" : ")
                                + TextesAide::Repos();
    if (fenêtre.Redessine)
        fenêtre.Redessine();
    fenêtre.ArrêteCommande();
    plan.ObjetSélectionné = 0;
    return true;
}
