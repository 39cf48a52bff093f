/*
 * Builds a Lottie document whose 10 by 10 solid, anchored and placed at its centre, fills the
 * whole canvas.
 */
#include "support/SmallLottie.h"

QByteArray smallLottieJson()
{
    return QByteArrayLiteral(
        R"({"v":"5.5.2","fr":10,"ip":0,"op":10,"w":10,"h":10,"layers":[{"ty":1,"ind":1,"ip":0,"op":10,"st":0,)"
        R"("sw":10,"sh":10,"sc":"#ff0000","ks":{"o":{"a":0,"k":100},"r":{"a":0,"k":0},"p":{"a":0,"k":[5,5,0]},)"
        R"("a":{"a":0,"k":[5,5,0]},"s":{"a":0,"k":[100,100,100]}}}]})");
}
