-- wrk: "write result" to world table 2 (text post), a different score each time.
local counter = 0
request = function()
  counter = counter + 1
  local body = "gid=2&nick=Bench" .. (counter % 97) .. "&city=Moscow&country=1-001&score=" ..
               ((counter * 7919) % 100000) .. "&R7=M&R8=5.7f&R9=#&R10=#*"
  return wrk.format("POST", nil, {["Content-Type"] = "application/x-www-form-urlencoded",
                                  ["User-Agent"] = "KavSpecAccess"}, body)
end
