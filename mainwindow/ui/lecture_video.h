#pragma once
// Peut-on lire les vidéos d'aide sur cet ordinateur ? Le multimédia de Qt arrête le
// programme quand aucune de ses extensions ne se charge, et son lecteur GStreamer plante
// à sa création quand il manque des greffons : ce test passe avant toute création d'un
// objet multimédia. Il demande une extension multimédia qui se charge (celle que
// `QT_MEDIA_BACKEND` désigne, sinon toutes celles qui sont là) ; avec GStreamer, les
// éléments que son lecteur crée et ceux de la lecture d'un MP4 ; puis qu'elle sache
// décoder le H.264 des vidéos. Le résultat vaut pour toute la durée du programme.

bool LectureVidéoPossible();
