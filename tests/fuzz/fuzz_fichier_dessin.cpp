// Le fichier de dessin : un fichier refusé laisse l'étude et donne un message ; un fichier
// accepté se réécrit, se relit et se réécrit à l'identique ; la sauvegarde automatique,
// le dessin de transfert et le résumé des pièces s'écrivent de toute étude lue, et son
// plan se redessine.

#include "fuzz_commun.h"

#include "core/enregistreur_dessin.h"
#include "editor/redessin.h"
#include "mainwindow/etude.h"
#include "mainwindow/fichier_dessin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* données, size_t taille)
{
    const QByteArray octets = Octets(données, taille);
    static const Etude neuve;
    static const QByteArray neuveÉcrite = ÉcritFichierDessin(neuve);
    Etude étude = neuve;
    QString erreur;
    if (!LitFichierDessin(octets, étude, &erreur)) {
        Exige(!erreur.isEmpty(), "un refus a son message");
        Exige(ÉcritFichierDessin(étude) == neuveÉcrite, "un refus laisse l'étude");
        return 0;
    }
    (void)ÉcritFichierDessin(étude, VarianteDessin::SauvegardeAutomatique);
    (void)ÉcritFichierDessin(étude, VarianteDessin::Transfert);
    (void)ÉcritRésuméPièces(étude.plan);
    {
        Etude dessinée = étude;
        EnregistreurDessin canevas;
        ContexteRedessin contexte;
        contexte.PlancherChauffant = true;
        TravailRedessin travail;
        (void)Redessine(dessinée.plan, canevas, contexte, travail, [](const QString&) { return QString(); });
    }

    const QByteArray écrit = ÉcritFichierDessin(étude);
    if (!RelectureSansAmbiguïté(écrit) || !ToutEnWindows1252(octets))
        return 0;
    Etude relue = neuve;
    Exige(LitFichierDessin(écrit, relue, &erreur), "un dessin écrit se relit");
    Exige(ÉcritFichierDessin(relue) == écrit, "la seconde écriture est la première");
    return 0;
}
